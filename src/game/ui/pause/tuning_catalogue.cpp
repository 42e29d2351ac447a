/*
 * Builds the list of parts that a tuning group has on sale, from the data file and in the current
 * language. PartsOnSale walks the group's entries and turns each into one or more parts with the
 * help of the Read functions. Flags take another way: their list comes from FlagsOnSale and their
 * pictures from FlagTexturePath.
 */
#include "game/ui/pause/tuning_catalogue.h"

#include <fmt/format.h>

#include "engine/core/data_file.h"
#include "engine/ui/localization.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/truck_tuning.h"

namespace fw {
namespace {

Price ReadPrice(const DataNode& entry) {
    // An entry with both keys is sold for gold.
    const Price price = entry.Has("gold") ? Price{entry.Get<int>("gold"), Currency::kGold}
                                          : Price{entry.Get<int>("money"), Currency::kMoney};
    // Price::Pay subtracts the amount, so a negative one would add to the balance.
    if (price.amount < 0) entry.Fail("a price cannot be negative");
    return price;
}

std::vector<std::string> ReadNames(const DataNode& entry) {
    // A "text" key gives one translated name. Otherwise "name" is a list, taken as written, and
    // each of its names becomes a part of its own.
    if (entry.Has("text")) return {Localize(entry.Get<std::string>("text"))};
    return entry["name"].AsList<std::string>();
}

// What an upgrade brings is told by the rules that apply it.
std::string ReadNote(const DataNode& entry, TuningGroup group, int id) {
    // Applied to an empty base, the upgrade leaves just its gain. The group is checked as well,
    // because ids start again in each group and a bullbar may share its number with an engine.
    if (const auto gain = Upgraded({}, id); gain && group == TuningGroup::kEngine)
        return fmt::format("+{:.0f} {}  +{:.0f} Nm", gain->power, Localize("UnitPower"), gain->torque);
    if (const auto seconds = ShiftTime(id); seconds && group == TuningGroup::kGearbox)
        return fmt::format("{} {:.2f} s", Localize("ShiftsIn"), *seconds);
    return entry.Has("note") ? Localize(entry.Get<std::string>("note")) : "";
}

}  // namespace

std::vector<TuningPart> PartsOnSale(TuningGroup group) {
    if (group == TuningGroup::kSmallFlags || group == TuningGroup::kBigFlags) return FlagsOnSale(group);
    std::vector<TuningPart> parts;
    int id = 0;
    for (const DataNode& entry : LoadData("shop.yaml")["tuning"][RulesOf(group).name]) {
        // An entry without an id goes on from the last part. If an entry with id 3 has two names,
        // they become 3 and 4, and the next entry without an id starts at 5. Ids are what the
        // profile stores, so a new entry in the middle needs care.
        id = entry.Get("id", id);
        for (std::string& name : ReadNames(entry)) {
            parts.push_back({.id = id,
                             .price = ReadPrice(entry),
                             .name = std::move(name),
                             .note = ReadNote(entry, group, id),
                             .icon = entry.Get<std::string>("icon", ""),
                             .icon_color = entry.Get("color", kWhite)});
            ++id;
        }
    }
    return parts;
}

// The file name is the group's name with the id straight after it: part 4 of the wheels is
// "Tuning_Pics/wheels4".
std::string TuningPicturePath(TuningGroup group, int part_id) {
    if (group == TuningGroup::kSmallFlags || group == TuningGroup::kBigFlags) return FlagTexturePath(part_id);
    return fmt::format("Tuning_Pics/{}{}", RulesOf(group).name, part_id);
}

}  // namespace fw
