// The events that the players of a room send each other. Every game reads and writes these layouts, so changing a
// width or an order breaks play between them.
//
// A record lists its fields once, in wire order, and that list both writes and reads it. On the wire every record
// begins with its own code, and a real number is a float widened to a double.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/math.h"
#include "engine/net/room_protocol.h"
#include "game/profile/job.h"

namespace fw {

enum RoomEventCode : std::uint8_t {
    msg_init = 50,
    msg_spawn = 51,
    msg_vehicle = 52,
    msg_stats = 53,
    msg_trailer = 54,
    msg_tuning = 55,
    msg_nextjob = 56,
    msg_changetrailer = 57,
    msg_requestspawn = 58,  // has no record: its payload is kRequestSpawnPayload
    msg_chat = 100,
};

inline constexpr std::uint8_t kRequestSpawnPayload[] = {0};

// The room's job, for a newcomer.
struct SpawnPointMessage {
    static constexpr RoomEventCode msg_id = msg_init;
    int cargo = 0, from_city = 0, dest_city = 0, reward = 0;

    auto Fields() { return std::tie(cargo, from_city, dest_city, reward); }
    bool IsSound() const { return IsCargo(cargo) && IsCity(from_city) && IsCity(dest_city); }
};

struct SpawnGPGS {
    static constexpr RoomEventCode msg_id = msg_spawn;
    int veh_id = 0, cargo_id = 0;
    std::string username;

    auto Fields() { return std::tie(veh_id, cargo_id, username); }
    bool IsSound() const;
};

struct VehicleHandlerGPGS {
    static constexpr RoomEventCode msg_id = msg_vehicle;
    Vec3 position{}, rotation{}, velocity{};  // the rotation as Euler angles
    int speed = 0;                            // km/h

    auto Fields() { return std::tie(position, rotation, velocity, speed); }
    bool IsSound() const { return IsFinite(position) && IsFinite(rotation) && IsFinite(velocity); }
};

// Beside these, `blinkers` holds a SignalSide and `headlights` a HeadlightPhase.
enum SignalCode : int { kHazardsOn = 10, kHazardsOff = 20 };
enum HeadlightCode : int { kHeadlightFlash = 5 };

// A sender fills in the one thing that has changed.
struct VehicleStatsGPGS {
    static constexpr RoomEventCode msg_id = msg_stats;
    static constexpr int NoChange = -50;
    int horn = NoChange;
    int blinkers = NoChange;    // a SignalCode
    int headlights = NoChange;  // a HeadlightCode
    int stoplights = NoChange;
    int rearlights = NoChange;
    int money = 0;  // means nothing, but has its place

    auto Fields() { return std::tie(horn, blinkers, headlights, stoplights, rearlights, money); }
    static bool IsSound() { return true; }
};

struct TrailerHandlerGPGS {
    static constexpr RoomEventCode msg_id = msg_trailer;
    Vec3 position{}, rotation{};
    int speed = 0;

    auto Fields() { return std::tie(position, rotation, speed); }
    bool IsSound() const { return IsFinite(position) && IsFinite(rotation); }
};

// An absent part is -1, and an absent text "-1".
struct VehicleTuningGPGS {
    static constexpr RoomEventCode msg_id = msg_tuning;
    int bullbars = 0, antenna = 0;
    std::string nameplate, companyname;
    int topbar = 0, wheels = 0, paint = 0;
    Vec3 color{};  // red, green, blue
    int leds = 0, beacon = 0, small_flags = 0, big_flags = 0;

    auto Fields() {
        return std::tie(bullbars, antenna, nameplate, companyname, topbar, wheels, paint, color, leds, beacon,
                        small_flags, big_flags);
    }
    bool IsSound() const { return IsFinite(color); }
};

struct NextJobGPGS {
    static constexpr RoomEventCode msg_id = msg_nextjob;
    int cargo = 0, dest_city = 0;

    auto Fields() { return std::tie(cargo, dest_city); }
    bool IsSound() const { return IsCargo(cargo) && IsCity(dest_city); }
};

struct ChangeTrailerGPGS {
    static constexpr RoomEventCode msg_id = msg_changetrailer;
    int trailer = 0;

    auto Fields() { return std::tie(trailer); }
    bool IsSound() const { return IsCargo(trailer); }
};

struct ChatGPGS {
    static constexpr RoomEventCode msg_id = msg_chat;
    std::string msg_text;

    auto Fields() { return std::tie(msg_text); }
    static bool IsSound() { return true; }
};

namespace wire {

inline void Write(ByteWriter& writer, int value) { writer.Int(value); }
inline void Write(ByteWriter& writer, const std::string& value) { writer.Text(value); }
void Write(ByteWriter& writer, const Vec3& value);
inline void Read(ByteReader& reader, int& value) { value = reader.Int(); }
inline void Read(ByteReader& reader, std::string& value) { value = reader.Text(); }
void Read(ByteReader& reader, Vec3& value);

}  // namespace wire

template <typename Record>
Bytes Serialize(Record record) {
    ByteWriter writer;
    writer.Int(Record::msg_id);
    std::apply([&](const auto&... fields) { (wire::Write(writer, fields), ...); }, record.Fields());
    return writer.Written();
}

// Nothing when the payload ends too soon, names a city, cargo or truck that does not exist, or holds a number that
// is not finite. Bytes after the last field are ignored.
template <typename Record>
std::optional<Record> Deserialize(ByteView payload) {
    ByteReader reader(payload);
    reader.Int();  // receivers go by the event's code
    Record record;
    std::apply([&](auto&... fields) { (wire::Read(reader, fields), ...); }, record.Fields());
    return !reader.Failed() && record.IsSound() ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace fw
