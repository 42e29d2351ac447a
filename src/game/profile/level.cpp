/*
 * Carries the profile's typed reads and writes to the store, building per-truck and per-axis keys
 * on the way. Doubles are kept as floats, and vectors and colours as three separate numbers.
 */
#include "game/profile/level.h"

#include "engine/core/math.h"
#include "engine/store/store.h"

namespace fw {

void Level::ResetStatics() {
    // These live for the whole run of the app, so without this a new session would see the last
    // one's values.
    loadGame = multiplayer = showads = host = debug = 0;
    from_city = dest_city = cargo_id = reward = mp_spawnpos = 0;
}

// The sum is made in 64 bits, so it cannot overflow before SaturatedInt brings it back to an int.
void Level::AddMoney(int euros) { SetMoney(SaturatedInt(std::int64_t{GetMoney()} + euros)); }

// Channels fall back separately to 1, so a truck without a stored colour is white.
Color Level::GetVehicleColor(int truck) {
    return {Real(Key("vehiclecolor_r", truck), 1), Real(Key("vehiclecolor_g", truck), 1),
            Real(Key("vehiclecolor_b", truck), 1)};
}

void Level::SetVehicleColor(int truck, const Color& color) {
    SetReal(Key("vehiclecolor_r", truck), color.r);
    SetReal(Key("vehiclecolor_g", truck), color.g);
    SetReal(Key("vehiclecolor_b", truck), color.b);
}

// "fuel_left_" with truck 3 gives "fuel_left_3".
std::string Level::Key(std::string_view prefix, int index) { return fmt::format("{}{}", prefix, index); }

int Level::Int(std::string_view key, int fallback) { return The<Store>().GetInt(key, fallback); }

double Level::Real(std::string_view key, double fallback) {
    return The<Store>().GetFloat(key, static_cast<float>(fallback));
}

std::string Level::Text(std::string_view key, std::string_view fallback) {
    return The<Store>().GetString(key, fallback);
}

// "vehicle_pos" is read from "vehicle_pos_x", "vehicle_pos_y" and "vehicle_pos_z".
Vec3 Level::Vector(const std::string& key) { return {Real(key + "_x", 0), Real(key + "_y", 0), Real(key + "_z", 0)}; }

void Level::SetInt(std::string_view key, int value) { The<Store>().SetInt(key, value); }

void Level::SetReal(std::string_view key, double value) { The<Store>().SetFloat(key, static_cast<float>(value)); }

void Level::SetText(std::string_view key, std::string_view value) { The<Store>().SetString(key, value); }

void Level::SetVector(const std::string& key, const Vec3& value) {
    SetReal(key + "_x", value.x);
    SetReal(key + "_y", value.y);
    SetReal(key + "_z", value.z);
}

}  // namespace fw
