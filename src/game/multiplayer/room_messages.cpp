#include "game/multiplayer/room_messages.h"

#include "game/profile/level.h"

namespace fw {
namespace {

// What is too large for a float becomes infinite, and is then refused like any other infinity.
double ToSinglePrecision(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : INFINITY;
}

}  // namespace

bool SpawnGPGS::IsSound() const { return veh_id >= 0 && veh_id < Level::total_trucks && IsCargo(cargo_id); }

void wire::Write(ByteWriter& writer, double value) { writer.Double(ToSinglePrecision(value)); }

void wire::Read(ByteReader& reader, double& value) { value = ToSinglePrecision(reader.Double()); }

}  // namespace fw
