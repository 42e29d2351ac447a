/*
 * Keeps the game's picture of the room server: the lobby list, the room and its players. Requests
 * go out as packets through the current link; Run takes the notices that have come, and Handle
 * updates the state before telling the listeners. Listeners may call back into the client while
 * being told, so the link and the lists can change across a Tell.
 */
#include "engine/net/room_client.h"

#include "engine/core/log.h"
#include "engine/net/server_link.h"

namespace fw {

using rooms::Notice;
using rooms::Packet;
using rooms::Request;

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

// Leaves a null, as Tell may be walking the list by index; Run sweeps it out later.
void RoomClient::RemoveListener(RoomListener& listener) { std::ranges::replace(listeners_, &listener, nullptr); }

void RoomClient::Connect(const Address& server, std::string_view version) {
    Disconnect();
    link_ = std::make_unique<ServerLink>(server);
    Send(Packet(Request::kHello).Text(rooms::FitName(version)));
    SetPlayerName(name_);
}

void RoomClient::Disconnect() {
    if (!link_) return;
    link_->Close();
    // Destroying a link joins its thread, so it is parked here until Run finds that it has ended.
    closing_links_.push_back(std::move(link_));
    room_list_.clear();
    ForgetRoom();
}

void RoomClient::SetPlayerName(std::string_view name) {
    name_ = rooms::FitName(name);
    Send(Packet(Request::kSetName).Text(name_));
}

void RoomClient::LeaveLobby() {
    Send(Packet(Request::kLeaveLobby));
    room_list_.clear();
}

void RoomClient::CreateRoom(std::string_view name, int max_players) {
    Send(Packet(Request::kCreateRoom).Text(rooms::FitName(name)).Byte(std::clamp(max_players, 1, rooms::kLargestRoom)));
}

void RoomClient::LeaveRoom() {
    Send(Packet(Request::kLeaveRoom));
    ForgetRoom();
}

void RoomClient::RaiseEvent(std::uint8_t code, ByteView payload, rooms::Receivers receivers) {
    if (!IsInRoom()) return LogWarning("Event {} is not sent: this player is in no room", code);
    const ByteWriter packet =
        Packet(Request::kRaiseEvent).Byte(code).Byte(static_cast<std::uint8_t>(receivers)).Raw(payload);
    // The request byte, the code and the receivers take 3 of the 1024 bytes, leaving 1021 for the
    // payload.
    if (packet.Written().size() > rooms::kLargestRequest)
        return LogWarning("Event {} is not sent: it is too large", code);
    Send(packet);
}

void RoomClient::Send(const ByteWriter& packet) {
    if (link_) link_->Send(packet.Written());
}

void RoomClient::Run(Phase phase) {
    if (phase != Phase::kCallbacks) return;
    std::erase(listeners_, nullptr);
    std::erase_if(closing_links_, [](const auto& link) { return link->HasEnded(); });
    const ServerLink* link = link_.get();
    if (!link) return;

    // A listener may disconnect, or connect anew, at any point.
    const bool ended = link->HasEnded();
    // ended was read first: an ended link adds nothing more, so its last notices are handled
    // before the loss is reported. A replaced link still lives in closing_links_, so no new one
    // can have its address.
    for (const Bytes& notice : link_->TakeReceived())
        if (link_.get() == link) Handle(ByteReader(notice));
    if (!ended || link_.get() != link) return;

    // Walks a copy, as RemovePlayer erases from players_.
    for (const RoomPlayer& player : std::vector(players_))
        if (player.actor != own_actor_) RemovePlayer(player.actor);
    // The link goes first, so that a listener may connect anew from OnDisconnected.
    Disconnect();
    Tell(&RoomListener::OnDisconnected);
}

void RoomClient::Handle(ByteReader notice) {
    const auto kind = static_cast<Notice>(notice.Byte());
    switch (kind) {
        case Notice::kRoomList: return ReadRoomList(notice);
        case Notice::kJoined: return ReadJoined(notice);
        case Notice::kRefused: return Tell(&RoomListener::OnRefused, notice.Text());
        // Room notices may still be on their way after LeaveRoom; they are dropped.
        default: return IsInRoom() ? HandleInRoom(kind, notice) : void();
    }
}

void RoomClient::ReadRoomList(ByteReader& notice) {
    room_list_.clear();
    // The braces read the fields from left to right, in the order of the packet. A short notice
    // empties the reader and ends the loop.
    while (!notice.AtEnd() && std::ssize(room_list_) < rooms::kMostRoomsListed)
        room_list_.push_back({rooms::FitName(notice.Text()), notice.Byte(), notice.Byte(), notice.Byte() != 0});
    Tell(&RoomListener::OnRoomListChanged);
}

void RoomClient::ReadJoined(ByteReader& notice) {
    room_name_ = rooms::FitName(notice.Text());
    own_actor_ = notice.Int();
    players_.clear();
    while (!notice.AtEnd() && std::ssize(players_) < rooms::kLargestRoom)
        players_.push_back({notice.Int(), rooms::FitName(notice.Text())});
    // A notice cut short before the actor gives 0, which means no room.
    if (IsInRoom()) Tell(&RoomListener::OnJoinedRoom);
}

void RoomClient::HandleInRoom(Notice kind, ByteReader& notice) {
    const int actor = notice.Int();
    const auto player = std::ranges::find(players_, actor, &RoomPlayer::actor);
    if (player == players_.end()) {
        if (kind != Notice::kPlayerJoined || std::ssize(players_) >= rooms::kLargestRoom) return;
        const RoomPlayer newcomer{actor, rooms::FitName(notice.Text())};
        players_.push_back(newcomer);
        Tell(&RoomListener::OnPlayerJoined, newcomer);
    } else if (kind == Notice::kPlayerRenamed) {
        player->name = rooms::FitName(notice.Text());
    } else if (kind == Notice::kPlayerLeft) {
        RemovePlayer(actor);
    } else if (kind == Notice::kEvent) {
        // Read before the call, as the order in which arguments are evaluated is not fixed.
        const std::uint8_t code = notice.Byte();
        Tell(&RoomListener::OnEvent, code, notice.Rest(), actor);
    }
}

void RoomClient::RemovePlayer(int actor) {
    const auto found = std::ranges::find(players_, actor, &RoomPlayer::actor);
    if (found == players_.end()) return;
    // A copy, since the erase ends the original.
    const RoomPlayer leaver = *found;
    players_.erase(found);
    Tell(&RoomListener::OnPlayerLeft, leaver);
}

void RoomClient::ForgetRoom() {
    room_name_.clear();
    own_actor_ = 0;
    players_.clear();
}

template <typename... Parameters, typename... Args>
void RoomClient::Tell(void (RoomListener::*hear)(Parameters...), const Args&... args) {
    // By index, with the size read anew, as a listener may add another and move the vector.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i]) (listeners_[i]->*hear)(args...);
}

}  // namespace fw
