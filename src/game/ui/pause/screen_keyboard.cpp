/*
 * Lets the player type a line by pressing the keys of a dialog. The constructor connects the keys
 * to the methods once, and these edit the text input, whose change event passes the text to the
 * caller. The handlers look up the callbacks in request_ when they fire, so they serve whichever
 * request was opened last.
 */
#include "game/ui/pause/screen_keyboard.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"

namespace fw {

ScreenKeyboard::ScreenKeyboard(Object& dialog)
    : dialog_(dialog), input_(dialog.Require<ui::TextInput>("typed")), title_(dialog.Require<ui::Label>("title")) {
    // Each key's letter is read from its label here and captured, so a later change of the label
    // does not change what the key types.
    for (ui::Button* key : dialog.Require("letters").AllInTree<ui::Button>())
        key->on_click.Connect([this, letter = key->Owner().GetInTree<ui::Label>()->Text()] { Append(letter); });
    dialog.Require<ui::Button>("key_space").on_click.Connect([this] { Append(" "); });
    dialog.Require<ui::Button>("key_erase").on_click.Connect([this] { Erase(); });
    dialog.Require<ui::Button>("key_done").on_click.Connect([this] { Finish(); });
    input_->on_submit.Connect([this] { Finish(); });
    input_->on_change.Connect([this] { request_.on_change(input_->Value()); });
}

void ScreenKeyboard::Open(Request request) {
    request_ = std::move(request);
    // Noted before the dialog appears and takes the focus, so that Close can give it back.
    opened_from_ = ui::Focused();
    dialog_->SetActive(true);
    title_->SetKey(request_.title);
    input_->max_characters = request_.max_characters;
    input_->SetValue(request_.text);
    // Reports the starting text as the input holds it, so the caller is up to date even if nothing
    // is typed. Calling an empty std::function throws, so a request needs both callbacks.
    request_.on_change(input_->Value());

    // A selected input would keep the controller from the letters.
    input_->SetSelected(The<Input>().LastUsedDevice() != InputDevice::kController);
    ui::FocusFirst(&dialog_->Require("letters"));
}

void ScreenKeyboard::Close() {
    // A second Close must not pull the focus back from where the player has since moved it.
    if (!IsOpen()) return;
    dialog_->SetActive(false);
    ui::SetFocus(opened_from_);
}

bool ScreenKeyboard::IsOpen() const { return dialog_->IsActive(); }

void ScreenKeyboard::Append(const std::string& characters) const { input_->SetValue(input_->Value() + characters); }

void ScreenKeyboard::Erase() const {
    // Counts characters, not bytes: "né" is three bytes but two characters, so one remains. The
    // check for zero keeps the unsigned length - 1 from wrapping.
    const std::size_t length = DecodeUtf8(input_->Value()).size();
    if (length > 0) input_->SetValue(FirstCharacters(input_->Value(), length - 1));
}

void ScreenKeyboard::Finish() {
    // Closes first, so that on_done runs with the focus already given back and can move it
    // elsewhere.
    Close();
    request_.on_done(input_->Value());
}

}  // namespace fw
