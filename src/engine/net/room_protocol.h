// What the room server and its clients say to each other. A packet is one of the bytes below, then its fields.
#pragma once

#include <cstdint>
#include <string>

#include "engine/net/bytes.h"

namespace fw::rooms {

inline constexpr std::uint16_t kUsualPort = 27460;
inline constexpr std::size_t kLongestName = 24;       // characters, of a player or a room
inline constexpr std::size_t kLargestRequest = 1024;  // bytes
inline constexpr int kLargestRoom = 20;               // players
inline constexpr int kCreatorActor = 1;
// A room-full of them fits in a packet, and so does the longest list.
inline constexpr int kMostRoomsListed = 100;
// The reason given to a newcomer whom a busy server turns away.
inline constexpr const char* kServerFull = "server full";

enum class Request : std::uint8_t {
    kHello,    // text version; before anything else
    kSetName,  // text
    kJoinLobby,
    kLeaveLobby,
    kCreateRoom,  // text name, byte most players; it starts closed
    kOpenRoom,
    kJoinRoom,  // text name
    kJoinRandomRoom,
    kLeaveRoom,
    kRaiseEvent,  // byte code, byte Receivers, then the payload
};

enum class Notice : std::uint8_t {
    kWelcome,
    kRoomList,       // for each room: text name, byte players, byte most players, byte open
    kJoined,         // text room, int own actor; then for each player: int actor, text name
    kRefused,        // text reason
    kPlayerJoined,   // int actor, text name
    kPlayerRenamed,  // int actor, text name
    kPlayerLeft,     // int actor
    kEvent,          // int sender's actor, byte code, then the payload
};

enum class Receivers : std::uint8_t { kOthers, kAll };

inline ByteWriter Packet(Request request) { return ByteWriter().Byte(static_cast<std::uint8_t>(request)); }
inline ByteWriter Packet(Notice notice) { return ByteWriter().Byte(static_cast<std::uint8_t>(notice)); }

// At most kLongestName whole characters, none of them a control character.
std::string FitName(std::string_view name);

}  // namespace fw::rooms
