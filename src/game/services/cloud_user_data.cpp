/*
 * Converts part of the profile to keyed texts and back. CloudUserDataOfProfile builds the texts,
 * with per-truck values joined by commas in a fixed order. WriteToProfile feeds each text to a
 * Loader, which parses it into queued writes and carries them out at the end if nothing failed.
 * Both directions walk kTruckStats, so the order of that table is part of the format: changing it
 * would put values from existing copies into the wrong stats.
 */
#include "game/services/cloud_user_data.h"

#include "engine/core/text.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr int kTrucksInCopy = 20;
constexpr const char* kNone = "-1";

// After its fuel and its oil.
constexpr struct {
    int (*get)(int truck);
    void (*set)(int truck, int value);
} kTruckStats[] = {
    {Level::GetVehicleDamage, Level::SetVehicleDamage},   {Level::GetVehiclePaint, Level::SetVehiclePaint},
    {Level::GetVehicleBullbar, Level::SetVehicleBullbar}, {Level::GetVehicleEngine, Level::SetVehicleEngine},
    {Level::GetVehicleGearbox, Level::SetVehicleGearbox}, {Level::GetVehicleExhaust, Level::SetVehicleExhaust},
    {Level::GetVehicleAntenna, Level::SetVehicleAntenna}, {Level::GetVehicleWheels, Level::SetVehicleWheels},
};

// "level" and "reward" are read, though this game never writes them.
constexpr std::pair<std::string_view, void (*)(int)> kWholeNumbers[] = {
    {"money", Level::SetMoney},
    {"gold", Level::SetGold},
    {"level", Level::SetLevel},
    {"reward", Level::SetJobReward},
    {"currtruck", Level::SetVehicle},
    {"destcity", Level::SetJobDestCity},
    {"destcompany", Level::SetJobDestCompany},
};

std::string PoseText(const Vec3f& position, const Vec3f& angles) {
    return fmt::format("{},{},{},{},{},{}", position.x, position.y, position.z, angles.x, angles.y, angles.z);
}

// Parses the values into writes, which are held back until every value has proved sound.
class Loader {
public:
    // Restarts the field cursor for each value. A key that matches none of the names queues
    // nothing.
    void Read(std::string_view key, std::string_view text) {
        fields_ = Split(text, ',');
        next_ = 0;
        if (key == "purchasedtrucks") ReadOwnedTrucks();
        if (key == "truckstats") ReadTruckStats();
        if (key == "truckinfo") ReadPose(Level::SetVehiclePos, Level::SetVehicleRot);
        // "-1" means no trailer was being towed, so the stored trailer pose is left as it is. The
        // destination keys get no such exception: their "-1" is written as a number.
        if (key == "trailerinfo" && text != kNone) ReadPose(Level::SetTrailerPos, Level::SetTrailerRot);
        for (const auto& [name, set] : kWholeNumbers)
            if (key == name) Later(set, Checked(ParseInt(text)));
    }

    bool Apply() const {
        if (!sound_) return false;
        for (const auto& write : writes_) write();
        return true;
    }

private:
    void ReadOwnedTrucks() {
        // Accepts a list shorter or longer than the game's own number of trucks. Empty fields are
        // skipped, as one may follow the closing comma of the list.
        for (int truck = 0; truck < std::min<int>(fields_.size(), Level::total_trucks); ++truck)
            if (!fields_[truck].empty())
                Later(Level::SetPurchasedVehicle, truck, Checked(ParseInt(fields_[truck])) != 0);
    }

    void ReadTruckStats() {
        // Each truck takes ten fields, fuel, oil and the eight of the table, so truck 3 begins at
        // field 30 and the whole text has 200.
        for (int truck = 0; truck < kTrucksInCopy; ++truck) {
            Later(Level::SetFuel, truck, NextReal());
            Later(Level::SetOil, truck, NextReal());
            for (const auto& stat : kTruckStats) Later(stat.set, truck, Checked(ParseInt(NextField())));
        }
    }

    void ReadPose(void (*set_position)(const Vec3&), void (*set_angles)(const Vec3&)) {
        // Braces matter here: they guarantee that the three calls run from left to right, so x, y
        // and z take their fields in order. Function arguments in parentheses would carry no such
        // guarantee.
        Later(set_position, Vec3{NextReal(), NextReal(), NextReal()});
        Later(set_angles, Vec3{NextReal(), NextReal(), NextReal()});
    }

    // A text with too few fields yields empty ones here instead of reading past the end.
    std::string_view NextField() { return next_ < fields_.size() ? fields_[next_++] : ""; }

    double NextReal() {
        const double value = Checked(ParseReal(NextField()));
        // The comparison is false for NaN too, so NaN and infinity are refused along with numbers
        // too large for a float.
        sound_ &= std::abs(value) <= std::numeric_limits<float>::max();
        return value;
    }

    template <typename Number>
    Number Checked(std::optional<Number> number) {
        // One failure marks the whole load as unsound for good. The 0 returned in its place is
        // queued but not written, because Apply then refuses.
        sound_ &= number.has_value();
        return number.value_or(0);
    }

    template <typename Set, typename... Args>
    void Later(Set set, Args... args) {
        // Captures by copy, since the write runs after the caller's arguments are gone.
        writes_.emplace_back([=] { set(args...); });
    }

    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
    bool sound_ = true;
    std::vector<std::function<void()>> writes_;
};

}  // namespace

CloudUserData CloudUserDataOfProfile() {
    std::string owned, stats;
    for (int truck = 0; truck < kTrucksInCopy; ++truck) {
        owned += Level::GetPurchasedVehicle(truck) ? "1," : "0,";
        // Narrowing to float keeps the text short: 12.300000190734863 is written as 12.3.
        stats +=
            fmt::format("{},{},", static_cast<float>(Level::GetFuel(truck)), static_cast<float>(Level::GetOil(truck)));
        for (const auto& stat : kTruckStats) stats += fmt::format("{},", stat.get(truck));
    }
    const bool towing = Level::GetTrailer();
    return {
        {"purchasedtrucks", owned},
        {"truckinfo", PoseText(Level::GetVehiclePos(), Level::GetVehicleRot())},
        {"truckstats", stats},
        {"money", std::to_string(Level::GetMoney())},
        {"gold", std::to_string(Level::GetGold())},
        {"currtruck", std::to_string(Level::GetVehicle())},
        {"destcity", towing ? std::to_string(Level::GetJobDestCity()) : kNone},
        {"destcompany", towing ? std::to_string(Level::GetJobDestCompany()) : kNone},
        {"trailerinfo", towing ? PoseText(Level::GetTrailerPos(), Level::GetTrailerRot()) : kNone},
    };
}

bool WriteToProfile(const CloudUserData& data) {
    Loader loader;
    for (const auto& [key, text] : data) loader.Read(key, text);
    return loader.Apply();
}

}  // namespace fw
