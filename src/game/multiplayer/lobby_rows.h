// The rows of the lobby's two lists. Each lies on a button made from a template of menu/multiplayer.yaml.
#pragma once

#include "engine/net/room_client.h"
#include "engine/scene/component.h"
#include "game/multiplayer/room_jobs.h"

namespace fw {

class MainMenu_GPGS;

class UIJobMenu : public Component {
public:
    void Setup(MainMenu_GPGS& lobby, int id, const RoomJob& offer);
    void Select();
    void Unselect() { ShowSelected(false); }
    void OnClick() { selected_ ? Unselect() : Select(); }

    RoomJob job;

private:
    void ShowSelected(bool selected);

    Handle<MainMenu_GPGS> lobby_;
    int id_ = 0;
    bool selected_ = false;
};

class UIRoom : public Component {
public:
    void Setup(MainMenu_GPGS& lobby, const RoomInfo& room);
    void OnClick() const;

private:
    bool IsFull() const { return room_.players >= room_.max_players; }

    Handle<MainMenu_GPGS> lobby_;
    RoomInfo room_;
};

}  // namespace fw
