/*
 * Builds the developer's tools when the test mode is on, and draws three windows each frame while
 * the panel is active and the game's `go` is set. The panel and the console component sit on the
 * same object, and the panel passes commands on to the console. Warehouse buttons move the truck,
 * and draw distances are edited in a member of the panel until they are applied. The city, truck
 * and trailer buttons just write to the log.
 */
#include "game/debug/debug_panel_ui.h"

#include "engine/core/log.h"
#include "engine/debug/debug_gui.h"
#include "engine/render/camera.h"
#include "engine/ui/panel_file.h"
#include "game/cameras/camera_controller.h"
#include "game/debug/console_commands.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/city.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"
#include "game/world/point.h"

namespace fw {
namespace {

constexpr int kCityButtons = 20, kTrailerButtons = 16;
constexpr int kNameColumns = 5, kNumberColumns = 8;
constexpr double kDropHeight = 0.5;  // metres

// The label of a warehouse button: the city its company is in, or "Temp" for a point without a
// company.
std::string CityOfWarehouse(const Object& point) {
    const Company* company = point.GetInTree<Point>()->company;
    return company ? company->current_city->Owner().name : "Temp";
}

// Keeps the pointer and not the text, so the word must outlive the returned function, as the
// literals passed below do. Numbered("Truck") turns 3 into "Truck 3".
auto Numbered(const char* word) {
    return [word](int index) { return fmt::format("{} {}", word, index); };
}

void LogTruckButton(int index) { LogInfo("Truck button clicked = {}", index); }

}  // namespace

void AddDebugTools() {
    if (!The<GameplayData>().testMode) return;
    Object& root = NewObject("DebugTools");
    root.Add<ConsoleCommands>();
    DebugPanelUI& panel = root.Add<DebugPanelUI>();
    ui::Bindings bindings;
    // The handler holds a reference to the panel, so the panel must live as long as the button can
    // be pressed. Both hang on the same root.
    bindings.On("BtnDebugPanel", [&panel] { panel.TogglePanel(); });
    ui::LoadPanels(root, "debug.yaml", bindings);
}

void DebugPanelUI::OnCreate() {
    main_ = MainGameplay::Find();
    commands_ = Owner().Require<ConsoleCommands>();
    debugPanel = Owner().Require("debugPanel");
}

void DebugPanelUI::TogglePanel() { debugPanel->SetActive(!debugPanel->IsActive()); }

void DebugPanelUI::ClosePanel() { debugPanel->SetActive(false); }

std::string DebugPanelUI::SetCity(std::string_view city) {
    const std::string_view arguments[] = {city};
    // An unknown city changes nothing here, and the region stored before is then returned.
    ConsoleCommands::SetCity(arguments);
    return Level::GetMapName();
}

std::string DebugPanelUI::FerryToLondon() { return commands_->FerryToLondon(); }

void DebugPanelUI::LoadNewMap(const std::string& region) { ConsoleCommands::LoadNewMap(region); }

std::string DebugPanelUI::GetShortMapName(int id) { return IsCity(id) ? std::string(CityName(id)) : "Missing"; }

void DebugPanelUI::OnFrame() {
    if (!debugPanel->IsActive() || !main_->go) return;
    DebugGui& gui = The<DebugGui>();
    gui.Window("Debug", {0.02, 0.1}, {0.56, 0.75}, [&] { ShowButtons(gui); });
    gui.Window("Draw distances", {0.6, 0.1}, {0.38, 0.27}, [&] { ShowDrawDistances(gui); });
    gui.Window("Console", {0.6, 0.39}, {0.38, 0.46}, [&] { commands_->console.Show(gui); });
}

void DebugPanelUI::ShowButtons(DebugGui& gui) {
    const auto& warehouses = main_->points_warehouse;
    // Every set repeats the same list of warehouses. The first is headed "Warehouses", and the
    // next, at set = 1, "Warehouses 2".
    for (int set = 0; set < warehouse_sets_; ++set) {
        const std::string heading = set == 0 ? "Warehouses" : fmt::format("Warehouses {}", set + 1);
        gui.Buttons(
            heading.c_str(), static_cast<int>(warehouses.size()), kNameColumns,
            [&](int index) { return CityOfWarehouse(*warehouses[index]); },
            [&](int index) { MoveTruckToWarehouse(index); });
    }
    gui.Buttons("Cities", kCityButtons, kNameColumns, GetShortMapName,
                [](int city) { LogInfo("Button clicked = {}", city); });
    gui.Buttons("Trucks", Level::total_trucks, kNumberColumns, Numbered("Truck"), LogTruckButton);
    gui.Buttons("Trailers", kTrailerButtons, kNumberColumns, Numbered("Trailer"), LogTruckButton);
    gui.Heading("");
    // Goes through the console by name, so the button runs the same registered command as typed
    // text does.
    if (gui.Button("Ferry to London")) commands_->console.Execute("ferrylondon");
    if (gui.Button("Spawn")) Spawn();
    if (gui.Button("Close")) ClosePanel();
}

void DebugPanelUI::ShowDrawDistances(DebugGui& gui) {
    gui.IntegerField("Roads", testfov_.roads);
    gui.IntegerField("Buildings", testfov_.buildings);
    gui.IntegerField("Street objects", testfov_.street_objects);
    gui.IntegerField("Vegetation", testfov_.vegetation);
    gui.IntegerField("Traffic", testfov_.traffic);
    if (gui.Button("Apply")) TestFOV(*main_->main_camera->cam, testfov_);
}

void DebugPanelUI::MoveTruckToWarehouse(int index) {
    const Object& point = *main_->points_warehouse.at(index);
    // The truck takes the point's rotation along with its place, so it ends up facing as the point
    // does.
    main_->truck->Owner().SetPose({AtHeight(OnMap(point.Position()), kDropHeight), point.Rotation()});
}

}  // namespace fw
