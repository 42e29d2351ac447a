/*
 * Holds the tables for a truck's top speed, engine, gearbox and crash damage, and the functions
 * that look them up. Ids index the tables directly, and one outside them gives an empty result.
 * Damage and speed go through bands instead, where the first match counts. Nothing here keeps
 * state.
 */
#include "game/vehicle/truck_rules.h"

#include "game/vehicle/truck_tuning.h"

namespace fw {
namespace {

// By truck id, ten to a row.
constexpr double kTopSpeedsKmh[] = {
    103, 109, 105, 114, 126, 134, 131, 135, 134, 141,  //
    103, 114, 131, 131, 134, 134, 103, 114, 105, 105,  //
    141, 141, 135, 135, 126, 134, 109, 101, 205, 98,   //
    110, 96,  150, 101, 101, 205, 98,  110, 110, 96,
};

constexpr EngineOutput kEngineUpgrades[] = {{15, 50}, {25, 100}, {45, 150}};
constexpr EngineOutput kLossOnSpentOil{50, 100};

constexpr double kStockShiftTime = 0.5;
constexpr double kUpgradedShiftTimes[] = {0.47, 0.42, 0.38};

// Must stay sorted from the highest down, as the first band reached is taken: damage 40 gives
// 0.75, and 5 or less leaves the full output.
constexpr struct {
    int from_damage;
    double output_share;
} kDamageBands[] = {{51, 0.6}, {31, 0.75}, {6, 0.9}};

// Sorted the same way; each pair is the damage to the truck, then to the trailer.
constexpr struct {
    double from_speed;
    CrashDamage damage;
} kCrashBands[] = {{80, {15, 5}}, {50, {10, 4}}, {30, {5, 3}}, {15, {2, 2}}};
constexpr CrashDamage kNudge{1, 1};

template <typename T, int kSize>
std::optional<T> Entry(const T (&table)[kSize], int index) {
    if (index < 0 || index >= kSize) return std::nullopt;
    return table[index];
}

double OutputShare(int damage) {
    for (const auto& band : kDamageBands)
        if (damage >= band.from_damage) return band.output_share;
    return 1;
}

}  // namespace

std::optional<double> TopSpeed(int truck_id) { return Entry(kTopSpeedsKmh, truck_id); }

std::optional<EngineOutput> Upgraded(EngineOutput stock, int engine_id) {
    // Tested before the table, so that a stock engine is not taken for an unknown id.
    if (engine_id == kNoPart) return stock;
    const std::optional<EngineOutput> extra = Entry(kEngineUpgrades, engine_id);
    if (!extra) return std::nullopt;
    return EngineOutput{stock.power + extra->power, stock.torque + extra->torque};
}

EngineOutput Worn(EngineOutput sound, double oil, int damage) {
    // The oil's loss comes off first and the damage scales the rest: 400 hp with oil at 0.5 and
    // damage 40 gives (400 - 25) * 0.75 = 281.25.
    const double spent = 1 - oil;
    const double share = OutputShare(damage);
    return {(sound.power - kLossOnSpentOil.power * spent) * share,
            (sound.torque - kLossOnSpentOil.torque * spent) * share};
}

std::optional<double> ShiftTime(int gearbox_id) {
    return gearbox_id == kNoPart ? kStockShiftTime : Entry(kUpgradedShiftTimes, gearbox_id);
}

CrashDamage DamageAt(double displayed_speed) {
    for (const auto& band : kCrashBands)
        if (displayed_speed >= band.from_speed) return band.damage;
    // Below 15, even a standstill costs one point each.
    return kNudge;
}

}  // namespace fw
