/*
 * Lets the player edit a text input by pressing buttons. The caps and the named handlers change
 * the field itself, and the echo label copies the field's value in each late frame, so it also
 * shows changes made elsewhere. Open must load the panel before it connects the caps and finds the
 * echo, as both are looked up among the loaded objects.
 */
#include "engine/ui/screen_keyboard.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"

namespace fw::ui {

ScreenKeyboard::ScreenKeyboard(TextInput& field) : field_(field) {}

Object& ScreenKeyboard::Open(TextInput& field) {
    Object& object = NewObject("ScreenKeyboard");
    auto& keyboard = object.Add<ScreenKeyboard>(field);
    LoadPanels(object, "keyboard.yaml", keyboard.Handlers());
    keyboard.ConnectCaps();
    keyboard.echo_ = object.Require<Label>("echo");
    // After ConnectCaps, because this rewrites the labels collected there. An empty field starts
    // with a capital.
    keyboard.SetCapitals(field.Value().empty());
    SetFocus(&object.Require<Widget>("key_g"));
    return object;
}

void ScreenKeyboard::OnLateFrame() {
    if (field_) echo_->SetText(field_->Value());
}

Bindings ScreenKeyboard::Handlers() {
    Bindings handlers;
    handlers.On("Space", [this] { Type(" "); });
    handlers.On("Shift", [this] { SetCapitals(!capitals_); });
    handlers.On("Erase", [this] { field_->EraseLast(); });
    handlers.On("Submit", [this] { field_->Submit(); });
    // Deselecting the field closes this keyboard and destroys its object.
    handlers.On("Leave", [this] { field_->SetSelected(false); });
    return handlers;
}

void ScreenKeyboard::ConnectCaps() {
    constexpr std::string_view kPrefix = "key_";
    for (Button* button : Owner().AllInTree<Button>()) {
        const Object& cap = button->Owner();
        if (!cap.name.starts_with(kPrefix)) continue;
        // The object's name tells what the cap types: "key_g" types "g".
        const std::string character = cap.name.substr(kPrefix.size());
        button->on_click.Connect([this, character] { Type(character); });
        caps_.push_back({cap.GetInTree<Label>(), character});
    }
}

void ScreenKeyboard::Type(const std::string& character) {
    field_->SetValue(field_->Value() + (capitals_ ? ToUpper(character) : character));
    // Shift holds for one character.
    SetCapitals(false);
}

void ScreenKeyboard::SetCapitals(bool capitals) {
    capitals_ = capitals;
    for (const Cap& cap : caps_) cap.label->SetText(capitals ? ToUpper(cap.character) : cap.character);
}

}  // namespace fw::ui
