#pragma once

#include <deque>
#include <string>

#include "engine/scene/object.h"

namespace fw {

class AudioSource;
namespace ui {
class Label;
class Widget;
}  // namespace ui

enum class PopupColor { kRed, kGreen, kBlue };

// The HUD's short messages, shown one after another. Make it with AddPopup.
class Popup : public Component {
public:
    static constexpr double kInterval = 3;  // game seconds from one message to the next

    void PopupText(std::string text, PopupColor color);
    void HideWhenPaused();

private:
    struct Message {
        std::string text;
        PopupColor color;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void ExecutePopup(const Message& message);
    void Animate();

    std::deque<Message> popups_stack_;
    double last_update_execute_ = 0;
    Handle<ui::Widget> banner_;
    Handle<ui::Widget> dot_;
    Handle<ui::Label> txt_popup_;
    Handle<AudioSource> audio_red_;
    Handle<AudioSource> audio_green_;
};

// A child "Popup" of `parent`, with its label and sounds.
Popup& AddPopup(Object& parent);

}  // namespace fw
