/*
 * Paints the map for choosing a city and sets a button on each city. Both halves read the same
 * data file and convert places through OnPicture, which is what keeps the buttons on the ends of
 * the painted roads. PaintMap works in panel units from the middle of the map and layers sea,
 * shallows, land, shore and motorways in that order.
 */
#include "content/scenes/main_menu/city_choice_map.h"

#include "content/shapes/canvas.h"
#include "content/world/plan/coast.h"
#include "engine/core/data_file.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/theme.h"
#include "game/ui/main_menu/cities.h"

namespace fw {
namespace {

constexpr Vec2 kMapSize{852, 604};  // units, as its panel shows it
constexpr Vec2 kMiddle{600, 450};   // of the world
// A place 1000 east of kMiddle lands 31.8 units to the right, and one 1000 north of it 31.8 units
// up, which is negative y.
constexpr double kUnitsPerMetre = 0.0318;

constexpr Color kSeaNear = Color::Hex(0x132238);
constexpr Color kSeaFar = Color::Hex(0x0b1422);
constexpr Color kLand = Color::Hex(0x2a374b);
constexpr Color kShore = Color::Hex(0x4b5f7c);
constexpr Color kShallows = Color::Hex(0x4b7fc0).WithAlpha(0.1);
constexpr double kShallowsWidth = 9;
constexpr double kRoadWidth = 2;

const DataNode& EuropeData() { return LoadData("world/europe.yaml"); }

// From the middle of the map, y down.
Vec2 OnPicture(const Vec2& place) { return (place - kMiddle) * Vec2(1, -1) * kUnitsPerMetre; }

// Searches the cities by name. A name that is not found is reported on the node that holds it, so
// the error points at the motorway or ferry entry.
Vec2 CityOnPicture(const DataNode& name) {
    for (const DataNode& city : EuropeData()["cities"])
        if (city.Get<std::string>("name") == name.As<std::string>()) return OnPicture(city.Get<Vec2>("at"));
    name.Fail("there is no such city");
}

// Only lays the path, one polygon for each land, and returns the canvas for the caller to fill or
// stroke.
Canvas& TraceLand(Canvas& canvas) {
    for (const DataNode& land : EuropeData()["land"]) {
        Outline shore = ReadLine(land);
        std::ranges::transform(shore, shore.begin(), OnPicture);
        canvas.Polygon(shore);
    }
    return canvas;
}

Canvas& TraceMotorways(Canvas& canvas) {
    for (const DataNode& motorway : EuropeData()["motorways"]) {
        canvas.MoveTo(CityOnPicture(motorway["from"]));
        // Without "via" the motorway is a straight line between its two cities.
        if (const DataNode* via = motorway.Find("via"))
            for (const DataNode& point : *via) canvas.LineTo(OnPicture(point.As<Vec2>()));
        canvas.LineTo(CityOnPicture(motorway["to"]));
    }
    // The ferry is one line from city to quay, over the water and on to the other city.
    const DataNode& ferry = EuropeData()["ferry"];
    return canvas.MoveTo(CityOnPicture(ferry["london"]["city"]))
        .LineTo(OnPicture(ferry["london"].Get<Vec2>("quay")))
        .LineTo(OnPicture(ferry["france"].Get<Vec2>("quay")))
        .LineTo(CityOnPicture(ferry["france"]["city"]));
}

// Drawn for the screen as it is, so that it is sharp on any.
std::shared_ptr<Texture> PaintMap() {
    const Vec2 scales = Vec2(The<Screen>().size) / ui::kSmallestScreen;
    // The smaller ratio decides, and never less than 1: a screen twice the smallest width and
    // three times its height gives 2, so 1704 by 1208 pixels.
    const double scale = std::max(std::min(scales.x, scales.y), 1.0);
    const Vec2i pixels = glm::round(kMapSize * scale);
    Canvas canvas(pixels.x, pixels.y);
    canvas.Scale(Vec2(scale)).Move(kMapSize / 2).Flood(Ink::Radial({}, kMapSize.x * 0.6, kSeaNear, kSeaFar));
    // The land is painted next and hides the inner half of this stroke, which leaves 4.5 units of
    // shallows off the coast.
    TraceLand(canvas).Stroke(kShallows, kShallowsWidth, true);
    TraceLand(canvas).Fill(kLand);
    TraceLand(canvas).Stroke(kShore, 1, true);
    TraceMotorways(canvas).Stroke(ui::ThemeColor("accent/0.55"), kRoadWidth, true);
    return std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp);
}

}  // namespace

void RegisterCityChoiceMap() { The<Art>().Register<Texture>("Menu/europe", PaintMap); }

// The id serves both as index into the file's cities and as argument of CityName, so the file must
// list them in the order of the ids.
void AddCityButtons(Object& map) {
    for (CityId id = 0; id < kCityCount; ++id) {
        Object& button = ui::AddFromTemplate(map, "menu/new_game.yaml", "city_button", {});
        button.name = CityName(id);
        button.Require<ui::Widget>().EditLayout().offset = OnPicture(EuropeData()["cities"].At(id).Get<Vec2>("at"));
        button.Require<ui::Label>("city_name").SetText(CityName(id));
        button.Add<Btn_City>(id);
    }
}

}  // namespace fw
