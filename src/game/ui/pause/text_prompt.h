#pragma once

#include <functional>
#include <string>

#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Label;
class TextInput;
class Widget;
}  // namespace ui

// A dialog that asks for a line of text.
class TextPrompt {
public:
    struct Request {
        std::string title;  // a text's key
        std::string text;
        std::size_t max_characters = 0;
        std::function<void(const std::string&)> on_change, on_done;
    };

    explicit TextPrompt(Object& dialog);
    TextPrompt(const TextPrompt&) = delete;
    TextPrompt& operator=(const TextPrompt&) = delete;

    void Open(Request request);
    // Without calling `on_done`.
    void Close();
    bool IsOpen() const;

private:
    void Finish();

    Request request_;
    Handle<Object> dialog_;
    Handle<ui::TextInput> input_;
    Handle<ui::Label> title_;
    Handle<ui::Widget> opened_from_;
};

}  // namespace fw
