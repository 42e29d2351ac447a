/*
 * Rewrites the stored profile when a career begins or starts over, and fills in the defaults of a
 * first visit. Both resets go through StartAfresh, which reads the settings to keep, empties the
 * store, writes them back and adds the starting values. ResetStuffForFirstTime wraps that in a
 * second layer for graphics options and owned trucks. What survives lives in local variables while
 * the store is empty, so its reading has to come before the wipe and its writing after it.
 */
#include "game/profile/profile_resets.h"

#include <bitset>

#include "engine/store/store.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kNewCareerHour = 14;
constexpr double kRestartHour = 8;

constexpr Color kRed{0.949, 0.137, 0.082};
constexpr Color kYellow{0.973, 0.792, 0.294};
constexpr Color kSky{0.118, 0.565, 1.0};
constexpr Color kCoal{0.1, 0.1, 0.1};
constexpr Color kBrown{0.545, 0.271, 0.075};
constexpr Color kSilver{0.8, 0.8, 0.8};
constexpr Color kNavy{0.043, 0.212, 0.612};
constexpr Color kMint{0.4, 0.804, 0.667};
constexpr Color kBrick{0.698, 0.133, 0.133};
constexpr Color kGreen{0.27, 0.65, 0.23};
constexpr Color kPetrol{0.16, 0.46, 0.69};
constexpr Color kRoyal{0.12, 0.28, 0.69};
constexpr Color kSlate{0.27, 0.41, 0.54};

// By truck id. The later trucks stay white.
constexpr Color kFactoryColors[] = {kRed,   kWhite, kYellow, kSky,   kCoal,   kBrown, kSilver, kNavy,  kMint,
                                    kBrick, kBlack, kGreen,  kRed,   kBlack,  kGreen, kRed,    kNavy,  kPetrol,
                                    kCoal,  kBrown, kMint,   kRoyal, kYellow, kSky,   kGreen,  kSlate, kCoal,
                                    kMint,  kGreen, kRed,    kNavy,  kGreen,  kRed};

// What both resets keep.
struct MainSettings {
    // The initialisers read the profile at the moment an object is constructed, so declaring one
    // is what takes the copy. A setting added here also needs its line in WriteBack, or a reset
    // loses it.
    int driving_mode = Level::GetDrivingMode();
    double sensitivity = Level::GetSensitivity();
    int device_range = Level::GetDeviceRange();
    int gear = Level::GetGear();
    int speed = Level::GetSpeed();
    int resolution = Level::GetResolution();

    void WriteBack() const {
        Level::SetDrivingMode(driving_mode);
        Level::SetSensitivity(sensitivity);
        Level::SetDeviceRange(device_range);
        Level::SetGear(gear);
        Level::SetSpeed(speed);
        Level::SetResolution(resolution);
    }
};

void SetVehicleColorList() {
    // Stops at the end of the table, not at the number of trucks, so trucks beyond it get no
    // colour entry from here.
    for (int truck = 0; truck < std::ssize(kFactoryColors); ++truck)
        Level::SetVehicleColor(truck, kFactoryColors[truck]);
}

void TruckList() {
    for (int truck = 0; truck < Level::total_trucks; ++truck) {
        Level::SetVehiclePaint(truck, 0);
        Level::SetTruckDistance(truck, 0);
    }
    SetVehicleColorList();
}

void StartAfresh(double hour) {
    const MainSettings kept;
    The<Store>().DeleteAll();
    kept.WriteBack();
    Level::SetGameTime(hour);
    Level::SetMoney(kStartingMoney);
    // Truck 0 is the one a new career starts with. It is granted here for both resets, which is
    // why the loops over owned trucks start at 1.
    Level::SetPurchasedVehicle(0, true);
    TruckList();
}

}  // namespace

void ResetStuffForFirstTime() {
    const bool high_shadows = Level::GetShadowsHigh();
    const bool antialiasing = Level::GetAntialiasing();
    const bool mirrors = Level::GetRenderMirrors();
    std::bitset<Level::total_trucks> owned;
    for (int truck = 1; truck < Level::total_trucks; ++truck) owned[truck] = Level::GetPurchasedVehicle(truck);

    StartAfresh(kNewCareerHour);

    Level::SetShadowsHigh(high_shadows);
    Level::SetAntialiasing(antialiasing);
    Level::SetRenderMirrors(mirrors);
    for (int truck = 1; truck < Level::total_trucks; ++truck) Level::SetPurchasedVehicle(truck, owned[truck]);
}

void RestartGame() { StartAfresh(kRestartHour); }

void SetFirstTimeThings() {
    Level::SetFirstTime(true);
    Level::SetSensitivity(1);
    // After a reset this runs when the first game is left, and a colour bought in it must stay.
    if (!The<Store>().Find("vehiclecolor_r0")) SetVehicleColorList();
}

}  // namespace fw
