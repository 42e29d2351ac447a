/*
 * Asks for a line of text in a dialog and reports it through the callbacks of the current request.
 * Open stores the request and selects the input, each change goes to on_change, and the button or
 * a submit ends in Finish.
 */
#include "game/ui/pause/text_prompt.h"

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"

namespace fw {

TextPrompt::TextPrompt(Object& dialog)
    : dialog_(dialog), input_(dialog.Require<ui::TextInput>("typed")), title_(dialog.Require<ui::Label>("title")) {
    dialog.Require<ui::Button>("btn_done").on_click.Connect([this] { Finish(); });
    input_->on_submit.Connect([this] { Finish(); });
    input_->on_change.Connect([this] { request_.on_change(input_->Value()); });
}

void TextPrompt::Open(Request request) {
    request_ = std::move(request);
    // Has to be read before the input is selected below, or Close would return to the wrong
    // widget.
    opened_from_ = ui::Focused();
    dialog_->SetActive(true);
    title_->SetKey(request_.title);
    input_->max_characters = request_.max_characters;
    input_->SetValue(request_.text);
    request_.on_change(input_->Value());
    input_->SetSelected(true);
}

void TextPrompt::Close() {
    // Without this, closing a closed prompt would move the focus.
    if (!IsOpen()) return;
    dialog_->SetActive(false);
    ui::SetFocus(opened_from_);
}

bool TextPrompt::IsOpen() const { return dialog_->IsActive(); }

void TextPrompt::Finish() {
    // The focus is back in its old place before on_done runs, so the callback may set its own.
    Close();
    request_.on_done(input_->Value());
}

}  // namespace fw
