#pragma once

#include <string>
#include <vector>

#include "engine/net/room_client.h"
#include "engine/scene/object.h"

namespace fw {

class MainMenu;
class UIJobMenu;
class UIRoom;
struct RoomJob;
namespace ui {
class Label;
class TextInput;
}  // namespace ui

// The multiplayer lobby. A room's creator starts the game as soon as the room exists; a guest, as soon as one of its
// players has sent the room's job. The room stays joined when the menu's scene ends.
class MainMenu_GPGS : public Component, RoomListener {
public:
    // Connects, unless it has. Every request does so too, and so tries again after a failure.
    void Init();
    // Leaves the room.
    void Disconnect();
    // Leaves the server.
    void OnDisconnectFromMaster();

    void GenerateRandomJobs();
    void SelecJob(int id);
    void CreateRoom();

    // The open ones.
    void ShowRooms();
    // Also those whose creator is still loading.
    void RefreshRooms();
    void ConnectRoom(const std::string& name);
    void ConnectCustomRoom();
    void JoinRandom();

    void ChangeRoomName();
    void ChangeCustomRoom();
    void ChangeUserName();

    // Takes away the line that tells what went wrong.
    void ClearNotice();

private:
    void OnCreate() override;
    void OnEnable() override { The<RoomClient>().AddListener(*this); }
    void OnDisable() override { The<RoomClient>().RemoveListener(*this); }

    void OnJoinedRoom() override;
    void OnRefused(const std::string& reason) override;
    void OnEvent(std::uint8_t code, ByteView payload, int sender) override;
    void OnDisconnected() override;

    RoomClient& Ask(const char* text_if_refused);
    void Notify(const char* text_key);
    void ListRooms(bool closed_too);
    void StartGame(const RoomJob& job);

    Handle<MainMenu> main_menu_;
    Handle<Object> jobs_grid_, rooms_grid_;
    Handle<Object> btn_invite_, notice_;
    Handle<ui::Label> notice_text_;
    Handle<ui::TextInput> val_room_name_, val_custom_room_, val_user_name_;

    std::vector<Handle<UIJobMenu>> uiJobs_;
    std::vector<Handle<UIRoom>> uiRooms_;
    int selected_job_ = 0;
    std::string room_name_;
    std::string custom_room_;
    const char* text_if_refused_ = "RoomNotJoined";
    bool joined_room_ = false;
    bool spawnpos_received_ = false;
    bool is_server_full_ = false;
};

}  // namespace fw
