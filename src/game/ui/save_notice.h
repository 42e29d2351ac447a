#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace fw {

// Tells the player, over whatever is on the screen, when the disk keeps the profile from being saved or read, and
// what the start had to do with a damaged profile or with settings it could not read.
class SaveNotice : public Service {
public:
    // `where` names the file, the line and what is wrong there. Told once the first screen to stay is up.
    void TellOfUnreadSettings(std::string where) { unread_settings_ = std::move(where); }
    // Leaving a game while changes wait in memory asks first; otherwise `leave` runs at once.
    void AskBeforeLeaving(std::function<void()> leave);
    // Asked when the player quits. While changes wait in memory it calls the quit off and asks, and says no.
    bool MayQuit();

private:
    void Run(Phase phase) override;
    void ShowBanner(const std::string& text_key);  // "" hides it
    void ShowDialog(const std::string& name, std::function<void()> go_on = {});
    void CloseDialog();
    void TellOfTheStart();
    void TellOfUnreadSettings();

    Handle<Object> banner_;
    std::string banner_text_;
    std::string unread_settings_;  // until it is told
    Handle<Object> dialog_;
    std::function<void()> go_on_;  // what the player asked for, once the profile is saved
    double trying_since_ = -1;     // real time of "try again", while it is under way
    bool start_told_ = false;
    bool quit_anyway_ = false;
};

}  // namespace fw
