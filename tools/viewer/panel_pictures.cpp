#include "viewer/panel_pictures.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/panel_file.h"
#include "game/ui/panel_bindings.h"
#include "game/ui/pause/pause_fly_panel.h"
#include "game/ui/sliding_panel.h"
#include "viewer/shutter.h"

namespace fw {
namespace {

constexpr const char* kSampleValue = "1,234";

void Show(Object& panel) {
    panel.SetActive(true);
    if (auto* sliding = panel.Get<SlidingPanel>()) sliding->Show(false);
    if (auto* pause = panel.Get<PauseFlyPanel>()) pause->Show(false);
}

Object& BuildPanels(const ViewerOptions& options) {
    ui::Bindings bindings = PanelBindings();
    bindings.lenient = true;
    Object& root = NewObject("Panels");
    for (const std::string& file : options.panel_files) ui::LoadPanels(root, file, bindings);
    for (ui::Label* label : root.AllInTree<ui::Label>())
        if (label->Text().empty()) label->SetText(kSampleValue);
    for (const std::string& name : options.shown_children) root.Require(name).SetActive(true);
    for (const std::string& name : options.hidden_children) root.Require(name).SetActive(false);
    return root;
}

}  // namespace

std::vector<Shot> ShootPanels(Engine& engine, const ViewerOptions& options) {
    SetLanguage(options.language);
    NewObject("Sky").Add<Camera>();
    const Object& root = BuildPanels(options);
    std::vector<Object*> panels = root.Children();
    for (Object* panel : panels) panel->SetActive(false);
    if (!options.paths.empty()) panels.clear();
    for (const std::string& name : options.paths) panels.push_back(&root.Require(name));

    std::vector<Shot> shots;
    for (Object* panel : panels) {
        Show(*panel);
        if (options.together && panel != panels.back()) continue;
        shots.push_back({panel->name, ShootFrame(engine, Engine::kScriptedFrame)});
        panel->SetActive(false);
    }
    return shots;
}

}  // namespace fw
