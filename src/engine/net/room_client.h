#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/net/address.h"
#include "engine/net/room_protocol.h"

namespace fw {

class ServerLink;

struct RoomPlayer {
    int actor = 0;  // from 1, and never used twice in a room
    std::string name;
};

struct RoomInfo {
    std::string name;
    int players = 0;
    int max_players = 0;
    bool open = false;
};

// Hears from the room server, on the main thread, at the start of a frame.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    virtual void OnConnectedToMaster() {}
    virtual void OnRoomListChanged() {}
    // Also after creating one.
    virtual void OnJoinedRoom() {}
    virtual void OnRefused(const std::string& /*reason*/) {}
    virtual void OnPlayerJoined(const RoomPlayer&) {}
    virtual void OnPlayerLeft(const RoomPlayer&) {}
    virtual void OnEvent(std::uint8_t /*code*/, ByteView /*payload*/, int /*sender*/) {}
    // The server could not be reached, or is lost. Every other player has been reported as leaving.
    virtual void OnDisconnected() {}
};

// The game's end of the room service. It outlives scenes and never waits for the network. Requests may follow
// Connect at once; without a connection they do nothing.
class RoomClient : public Service {
public:
    RoomClient();
    ~RoomClient() override;

    void AddListener(RoomListener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(RoomListener& listener);

    // Players meet only those with the same version.
    void Connect(const Address& server, std::string_view version);
    void Disconnect();
    // From Connect until the connection ends or fails.
    bool IsOnline() const { return link_ != nullptr; }

    void SetPlayerName(std::string_view name);
    const std::string& PlayerName() const { return name_; }

    // In the lobby the list of rooms keeps itself up to date.
    void JoinLobby() { Send(rooms::Packet(rooms::Request::kJoinLobby)); }
    void LeaveLobby();
    const std::vector<RoomInfo>& RoomList() const { return room_list_; }

    // A new room is closed until its creator opens it.
    void CreateRoom(std::string_view name, int max_players);
    void OpenRoom() { Send(rooms::Packet(rooms::Request::kOpenRoom)); }
    void JoinRoom(std::string_view name) { Send(rooms::Packet(rooms::Request::kJoinRoom).Text(rooms::FitName(name))); }
    void JoinRandomRoom() { Send(rooms::Packet(rooms::Request::kJoinRandomRoom)); }
    void LeaveRoom();

    bool IsInRoom() const { return own_actor_ != 0; }
    const std::string& RoomName() const { return room_name_; }
    int OwnActor() const { return own_actor_; }
    // Under the names that the server gave them, which no two share.
    const std::vector<RoomPlayer>& Players() const { return players_; }
    // Reliable and in order. Outside a room, or with a payload too large for the server, it only logs a warning.
    void RaiseEvent(std::uint8_t code, ByteView payload, rooms::Receivers receivers);

private:
    void Run(Phase phase) override;
    void Send(const ByteWriter& packet);
    void Handle(ByteReader notice);
    void ReadRoomList(ByteReader& notice);
    void ReadJoined(ByteReader& notice);
    void HandleInRoom(rooms::Notice kind, ByteReader& notice);
    void RemovePlayer(int actor);
    void ForgetRoom();
    template <typename... Parameters, typename... Args>
    void Tell(void (RoomListener::*hear)(Parameters...), const Args&... args);

    std::unique_ptr<ServerLink> link_;
    std::vector<std::unique_ptr<ServerLink>> closing_links_;
    std::vector<RoomListener*> listeners_;  // null where one has left
    std::string name_;
    std::vector<RoomInfo> room_list_;
    std::string room_name_;
    int own_actor_ = 0;
    std::vector<RoomPlayer> players_;
};

}  // namespace fw
