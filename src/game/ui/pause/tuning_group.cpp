/*
 * Holds one table that tells, for each group of parts, how the choice is read from the profile,
 * written to it and put on a vehicle. Callers get a row through RulesOf and need no cases of their
 * own. The small functions adapt groups that do not store a plain part index, or whose change
 * takes other arguments, to the signatures of the table. Storing and fitting are separate steps:
 * neither does the other's work.
 */
#include "game/ui/pause/tuning_group.h"

#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

using enum SecondLook;
using enum Removal;

// The table holds plain function pointers, which cannot carry a member pointer with them. As a
// template argument it gives each member function a wrapper of its own.
template <void (Vehicle::*kChange)(int)>
void Fit(Vehicle& truck, int part) {
    (truck.*kChange)(part);
}

// The slot is fixed at compile time for the same reason, since the table's signature has no room
// for it.
template <FlagSlot kSlot>
void FitFlag(Vehicle& truck, int flag) {
    truck.ChangeFlagTypes(kSlot, flag);
}

// A lettered part is there for as long as its text is, and gets that from the keyboard.
template <std::string (*kGet)(int)>
int StoredLettering(int truck_id) {
    return kGet(truck_id).empty() ? kNoPart : 0;
}

// Writes only when the part is taken off, by clearing the text. Storing any other part leaves the
// lettering as it is.
template <void (*kSet)(int, std::string_view)>
void StoreLettering(int truck_id, int part) {
    if (part == kNoPart) kSet(truck_id, "");
}

// A truck cannot go without wheels, so taking a set off stores the stock set.
void StoreWheels(int truck_id, int set) { Level::SetVehicleWheels(truck_id, set == kNoPart ? kStockWheels : set); }

int StoredLivery(int truck_id) {
    // The reverse of StoreLivery: a paint of kBasePaint + 3 is livery 2, and kBasePaint itself
    // gives -1. The subtraction is done in 64 bits and clamped, so no stored value can overflow
    // it.
    return SaturatedInt(std::int64_t{Level::GetVehiclePaint(truck_id)} - (kBasePaint + 1));
}
// Liveries lie just above the base paint, with livery 0 at kBasePaint + 1. FitLivery and
// StoredLivery use the same offset, and all three must change together.
void StoreLivery(int truck_id, int livery) { Level::SetVehiclePaint(truck_id, kBasePaint + 1 + livery); }
void FitLivery(Vehicle& truck, int livery) { truck.ChangePaint(kBasePaint + 1 + livery); }

// Another colour can always be bought. The shop stores the one that was mixed.
int StoredColor(int) { return kNoPart; }
// Puts the paint back to the base value, so a new colour also ends any livery that was stored.
void StoreColor(int truck_id, int) { Level::SetVehiclePaint(truck_id, kBasePaint); }
void FitColor(Vehicle& truck, int) { truck.ChangeColor(); }

// The part is ignored, because the vehicle's function takes none.
void FitBlowoff(Vehicle& truck, int) { truck.ChangeBlowoff(); }

// In the order of TuningGroup.
constexpr TuningRules kRules[kTuningGroupCount] = {
    {"bullbar", Level::GetVehicleBullbar, Level::SetVehicleBullbar, Fit<&Vehicle::ChangeBullbar>, kTakesOff,
     kKeptForRefit},
    {"topbar", Level::GetVehicleTopbar, Level::SetVehicleTopbar, Fit<&Vehicle::ChangeTopbars>, kTakesOff,
     kKeptForRefit},
    {"antenna", Level::GetVehicleAntenna, Level::SetVehicleAntenna, Fit<&Vehicle::ChangeAntenna>, kTakesOff,
     kKeptForRefit},
    {"nameplate", StoredLettering<Level::GetVehicleNameplate>, StoreLettering<Level::SetVehicleNameplate>,
     Fit<&Vehicle::ChangeNamePlate>, kTakesOff, kKeptForRefit},
    {"wheels", Level::GetVehicleWheels, StoreWheels, Fit<&Vehicle::ChangeWheels>, kKeeps, kKeptForRefit},
    {"engine", Level::GetVehicleEngine, Level::SetVehicleEngine, Fit<&Vehicle::ChangeEngine>, kKeeps, kLeftMarked},
    // A gearbox comes with the engine of its grade: the profile has one key for both.
    {"gearbox", Level::GetVehicleGearbox, Level::SetVehicleGearbox, Fit<&Vehicle::ChangeGearbox>, kKeeps, kLeftMarked},
    {"color", StoredColor, StoreColor, FitColor, kKeeps, kNotOffered},
    {"paint", StoredLivery, StoreLivery, FitLivery, kKeeps, kNotOffered},
    {"company", StoredLettering<Level::GetVehicleCompany>, StoreLettering<Level::SetVehicleCompany>,
     Fit<&Vehicle::ChangeCompanyName>, kTakesOff, kKeptForRefit},
    {"leds", Level::GetVehicleLeds, Level::SetVehicleLeds, Fit<&Vehicle::ChangeLeds>, kKeeps, kKeptForRefit},
    {"beacon", Level::GetVehicleBeacon, Level::SetVehicleBeacon, Fit<&Vehicle::ChangeBeacon>, kTakesOff, kKeptForRefit},
    {"small_flags", Level::GetVehicleSmallFlags, Level::SetVehicleSmallFlags, FitFlag<kSmallFlag>, kTakesOff, kLost},
    {"big_flags", Level::GetVehicleBigFlags, Level::SetVehicleBigFlags, FitFlag<kBigFlag>, kTakesOff, kKeptForRefit},
    {"blowoff", Level::GetVehicleBlowoff, Level::SetVehicleBlowoff, FitBlowoff, kKeeps, kTakesTheButtonsPart},
};

}  // namespace

// The enum value is the index, so rows and enum must keep the same order. The table has a fixed
// size: a forgotten row at its end would still compile and leave null function pointers.
const TuningRules& RulesOf(TuningGroup group) { return kRules[static_cast<int>(group)]; }

}  // namespace fw
