/*
 * Defines the traits by which panels ask for behaviour: a trait's function receives the object and
 * the trait's value as a string. Some add a component, such as an animator or a key hint; others
 * write a label once or hide a button whose link is unusable. Names are resolved through small
 * tables, and an unknown one throws an Error instead of being passed over. PanelBindings registers
 * them all, and a screen adds its own handlers to the result.
 */
#include "game/ui/panel_bindings.h"

#include "engine/core/error.h"
#include "engine/platform/window.h"
#include "engine/ui/label.h"
#include "game/services/service_settings.h"
#include "game/ui/custom_panel.h"
#include "game/ui/fly_panel.h"
#include "game/ui/input_variants.h"
#include "game/ui/key_hint.h"
#include "game/ui/key_names.h"
#include "game/ui/main_menu/privacy_policy.h"
#include "game/ui/pause/pause_fly_panel.h"

namespace fw {
namespace {

constexpr std::pair<std::string_view, ScreenEdge> kSides[] = {{"right", ScreenEdge::kRight},
                                                              {"left", ScreenEdge::kLeft},
                                                              {"top", ScreenEdge::kTop},
                                                              {"bottom", ScreenEdge::kBottom}};

// Keyed by the name of the panel's object. A new menu panel needs a row here, or its "menu"
// animator throws.
constexpr std::pair<std::string_view, PanelName> kMenuPanels[] = {
    {"Panel_Main", PanelName::Panel_Main},
    {"Panel_About", PanelName::Panel_About},
    {"Panel_Settings", PanelName::Panel_Settings},
    {"Panel_Rate", PanelName::Panel_Rate},
    {"Panel_Multiplayer", PanelName::Panel_Multiplayer},
    {"Panel_Multiplayer_Vehicle", PanelName::Panel_Multiplayer_Vehicle},
    {"Panel_Multiplayer_Map", PanelName::Panel_Multiplayer_Map},
    {"Panel_Multiplayer_Lobby", PanelName::Panel_Multiplayer_Lobby},
    {"Panel_Stats", PanelName::Panel_Stats},
    {"Panel_BeforeQuit", PanelName::Panel_BeforeQuit},
    {"Panel_Cloud", PanelName::Panel_Cloud},
    {"Panel_Multiplayer_Rooms", PanelName::Panel_Multiplayer_Rooms},
    {"Panel_FutureAd", PanelName::Panel_FutureAd},
    {"Panel_NewGame", PanelName::Panel_NewGame},
    {"Panel_RestartGame", PanelName::Panel_RestartGame},
};

// Searches from the front and returns a copy of the first match. `what` only completes the message
// of the error.
template <typename Table>
auto LookUp(const Table& table, std::string_view name, std::string_view what) {
    for (const auto& [known, value] : table)
        if (known == name) return value;
    throw Error("\"{}\" is no {}", name, what);
}

void AddAnimator(Object& panel, const std::string& kind) {
    if (kind == "fly") {
        panel.Add<FlyPanel>();
    } else if (kind == "fly_shown") {
        // The variant for a panel that is on screen from the start.
        FlyPanel& shown = panel.Add<FlyPanel>();
        shown.start_hidden = false;
        shown.active = true;
    } else if (kind == "menu") {
        // The object's own name decides which PanelName it answers to, and MainMenu::SetPanel
        // compares against that to show or hide it.
        panel.Add<CustomPanel>(LookUp(kMenuPanels, panel.name, "panel of the main menu"));
    } else if (kind == "pause") {
        panel.Add<PauseFlyPanel>();
        AddPausePanelAnimations(panel);
        // Switched off last, once its component and animations are in place.
        panel.SetActive(false);
    } else if (kind != "none") {
        // "none" is the one kind that adds nothing; a misspelt kind ends here.
        throw Error("\"{}\" is no animator", kind);
    }
}

// A pause panel moves as a whole, so its parts need no note.
void AddSlidingPart(Object& part, const std::string& from) {
    // Looked up before the panel is searched for, so a wrong side throws even for a part that has
    // no SlidingPanel above it.
    const ScreenEdge side = LookUp(kSides, from, "side");
    if (auto* panel = part.GetInParents<SlidingPanel>()) panel->AddPart(part, side);
}

// Writes so many of the keys that are bound to an input into the label.
ui::Bindings::Trait NameKeys(KeySource source, std::size_t most) {
    // Copies `source` and `most`, since the trait is used long after NameKeys has returned.
    return [=](Object& label, const std::string& inputs) {
        std::vector<std::string> names = KeyNames(inputs, source);
        // Only ever shortens: with a limit of 2, three names become two and print as "A / B",
        // while a single name stays alone. A plain resize to 2 would add an empty name and leave a
        // trailing " / ".
        names.resize(std::min(names.size(), most));
        label.Require<ui::Label>().SetText(fmt::to_string(fmt::join(names, " / ")));
    };
}

void AddKeyHint(Object& label, const std::string& inputs) { label.Add<KeyHint>(label.Require<ui::Label>(), inputs); }

// An address that the game would not open would leave the button doing nothing.
void HideWithoutLink(Object& button, const std::string& setting) {
    // Decided once, when the trait is applied.
    button.SetActive(IsWebLink(The<ServiceSettings>().Get(setting)));
}

}  // namespace

ui::Bindings PanelBindings() {
    ui::Bindings bindings;
    bindings.AddTrait("animator", AddAnimator);
    bindings.AddTrait("slide", AddSlidingPart);
    bindings.AddTrait("first_key_of", AddKeyHint);
    // The limits are two names for the keyboard and one for the controller.
    bindings.AddTrait("keys_of", NameKeys(KeySource::kKeyboard, 2));
    bindings.AddTrait("pad_of", NameKeys(KeySource::kController, 1));
    bindings.AddTrait("by_input", [](Object& group, const std::string&) { group.Add<InputVariants>(); });
    bindings.AddTrait("link", HideWithoutLink);
    bindings.AddTrait("privacy_policy", [](Object& button, const std::string&) {
        button.Add<PrivacyPolicy>();
        // Checks the same setting that PrivacyPolicy opens on a click, so the two names must stay
        // equal.
        HideWithoutLink(button, "links.privacy");
    });
    return bindings;
}

}  // namespace fw
