// The events that the players of a room send each other. Every game reads and writes these layouts, so changing a
// width or an order breaks play between them.
//
// A record lists its fields once, in wire order, and that list both writes and reads it. On the wire a real number is
// a float widened to a double.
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

// Each record holds its own code as its first field. Receivers go by the event's code and never look at it.

// The room's job, for a newcomer.
struct SpawnPointMessage {
    static constexpr RoomEventCode code = msg_init;
    int msg_id = code;
    int cargo = 0;
    int from_city = 0;
    int dest_city = 0;
    int reward = 0;

    auto Fields() { return std::tie(msg_id, cargo, from_city, dest_city, reward); }
    bool IsSound() const { return IsCargo(cargo) && IsCity(from_city) && IsCity(dest_city); }
};

struct SpawnGPGS {
    static constexpr RoomEventCode code = msg_spawn;
    int msg_id = code;
    int veh_id = 0;
    int cargo_id = 0;
    std::string username;

    auto Fields() { return std::tie(msg_id, veh_id, cargo_id, username); }
    bool IsSound() const;
};

// The rotation is in Euler angles.
struct VehicleHandlerGPGS {
    static constexpr RoomEventCode code = msg_vehicle;
    int msg_id = code;
    double positionX = 0, positionY = 0, positionZ = 0;
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    double velocityX = 0, velocityY = 0, velocityZ = 0;
    int speed = 0;  // km/h

    auto Fields() {
        return std::tie(msg_id, positionX, positionY, positionZ, rotationX, rotationY, rotationZ, velocityX, velocityY,
                        velocityZ, speed);
    }
    bool IsSound() const {
        return IsFinite(Vec3{positionX, positionY, positionZ}) && IsFinite(Vec3{rotationX, rotationY, rotationZ}) &&
               IsFinite(Vec3{velocityX, velocityY, velocityZ});
    }
};

// Beside these, `blinkers` holds a SignalSide and `headlights` a HeadlightPhase.
enum SignalCode : int { kHazardsOn = 10, kHazardsOff = 20 };
enum HeadlightCode : int { kHeadlightFlash = 5 };

// A sender fills in the one thing that has changed, and NoChange in the others.
struct VehicleStatsGPGS {
    static constexpr RoomEventCode code = msg_stats;
    static constexpr int NoChange = -50;
    int msg_id = code;
    int horn = 0;
    int blinkers = 0;    // a SignalCode
    int headlights = 0;  // a HeadlightCode
    int stoplights = 0;
    int rearlights = 0;
    int money = 0;  // means nothing, but has its place

    auto Fields() { return std::tie(msg_id, horn, blinkers, headlights, stoplights, rearlights, money); }
    static bool IsSound() { return true; }
};

struct TrailerHandlerGPGS {
    static constexpr RoomEventCode code = msg_trailer;
    int msg_id = code;
    double positionX = 0, positionY = 0, positionZ = 0;
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    int speed = 0;

    auto Fields() { return std::tie(msg_id, positionX, positionY, positionZ, rotationX, rotationY, rotationZ, speed); }
    bool IsSound() const {
        return IsFinite(Vec3{positionX, positionY, positionZ}) && IsFinite(Vec3{rotationX, rotationY, rotationZ});
    }
};

// Either record of a pose, at this place, with these Euler angles in degrees, and at this speed.
template <typename Pose>
Pose PoseRecord(const Vec3& position, const Vec3& rotation, int speed = 0) {
    Pose record;
    std::tie(record.positionX, record.positionY, record.positionZ) = std::tuple(position.x, position.y, position.z);
    std::tie(record.rotationX, record.rotationY, record.rotationZ) = std::tuple(rotation.x, rotation.y, rotation.z);
    record.speed = speed;
    return record;
}

// An absent part is -1, and an absent text "-1".
struct VehicleTuningGPGS {
    static constexpr RoomEventCode code = msg_tuning;
    int msg_id = code;
    int bullbars = 0;
    int antenna = 0;
    std::string nameplate;
    std::string companyname;
    int topbar = 0;
    int wheels = 0;
    int paint = 0;
    double colorr = 0, colorg = 0, colorb = 0;
    int leds = 0;
    int beacon = 0;
    int small_flags = 0;
    int big_flags = 0;

    auto Fields() {
        return std::tie(msg_id, bullbars, antenna, nameplate, companyname, topbar, wheels, paint, colorr, colorg,
                        colorb, leds, beacon, small_flags, big_flags);
    }
    bool IsSound() const { return IsFinite(Vec3{colorr, colorg, colorb}); }
};

struct NextJobGPGS {
    static constexpr RoomEventCode code = msg_nextjob;
    int msg_id = code;
    int cargo = 0;
    int dest_city = 0;

    auto Fields() { return std::tie(msg_id, cargo, dest_city); }
    bool IsSound() const { return IsCargo(cargo) && IsCity(dest_city); }
};

struct ChangeTrailerGPGS {
    static constexpr RoomEventCode code = msg_changetrailer;
    int msg_id = code;
    int trailer = 0;

    auto Fields() { return std::tie(msg_id, trailer); }
    bool IsSound() const { return IsCargo(trailer); }
};

struct ChatGPGS {
    static constexpr RoomEventCode code = msg_chat;
    int msg_id = code;
    std::string msg_text;

    auto Fields() { return std::tie(msg_id, msg_text); }
    static bool IsSound() { return true; }
};

namespace wire {

inline void Write(ByteWriter& writer, int value) { writer.Int(value); }
inline void Write(ByteWriter& writer, const std::string& value) { writer.Text(value); }
void Write(ByteWriter& writer, double value);
inline void Read(ByteReader& reader, int& value) { value = reader.Int(); }
inline void Read(ByteReader& reader, std::string& value) { value = reader.Text(); }
void Read(ByteReader& reader, double& value);

}  // namespace wire

template <typename Record>
Bytes Serialize(Record record) {
    ByteWriter writer;
    std::apply([&](const auto&... fields) { (wire::Write(writer, fields), ...); }, record.Fields());
    return writer.Written();
}

// Nothing when the payload ends too soon, names a city, cargo or truck that does not exist, or holds a number that
// is not finite. Bytes after the last field are ignored.
template <typename Record>
std::optional<Record> Deserialize(ByteView payload) {
    ByteReader reader(payload);
    Record record;
    std::apply([&](auto&... fields) { (wire::Read(reader, fields), ...); }, record.Fields());
    return !reader.Failed() && record.IsSound() ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace fw
