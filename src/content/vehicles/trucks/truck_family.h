// The trucks of data/vehicles/trucks.yaml, which explains their measures.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "content/vehicles/chassis.h"
#include "engine/core/color.h"

namespace fw {

enum class GrilleStyle { kBars, kSlots, kMesh, kUpright };
enum class LampStyle { kBlade, kTower, kStrip, kSquare, kRound };
enum class DashStyle { kClassic, kModern, kDigital };

enum class Fitting {
    kVisor,
    kSpoiler,
    kDeflectors,
    kSkirts,
    kStacks,
    kHorns,
    kChrome,
    kBlackBumper,
    kBlackMask,
    kSplitScreen,
    kBunkWindow,
    kRoofLamps,
    kWing,
    kStripes,
    kCount
};

struct CabMeasures {
    double length, half_width;
    double sill, belt, header, roof;
    double rake, brow, corner, bow;
};

struct BonnetMeasures {
    double length, half_width, height, corner;
};

struct GrilleMeasures {
    GrilleStyle style;
    double bottom, top;
    double half_width_bottom, half_width_top;
    int rows;
};

struct DealerData {
    int price, gold, power, torque, weight;
};

// What a truck shares with its axle variants: everything ahead of the fuel tanks.
struct TruckFamily {
    std::string name;
    std::vector<int> ids;
    DealerData dealer;
    double wheelbase, overhang;
    CabMeasures cab;
    std::optional<BonnetMeasures> bonnet;
    GrilleMeasures grille;
    LampStyle lamp_style;
    double lamp_height;
    std::bitset<static_cast<int>(Fitting::kCount)> fittings;
    DashStyle dash_style;
    Color upholstery, fascia;

    double TopSpeedKmh() const;
    bool Has(Fitting fitting) const { return fittings[static_cast<int>(fitting)]; }
    std::string Maker() const { return name.substr(0, name.find(' ')); }
    std::string Model() const { return name.substr(name.find(' ') + 1); }

    // Along the truck, whose origin lies midway along the wheelbase.
    double FrontAxle() const { return wheelbase / 2; }
    double Nose() const { return FrontAxle() + overhang; }
    double CabFront() const { return Nose() - (bonnet ? bonnet->length : 0); }
    double CabBack() const { return CabFront() - cab.length; }
};

// One truck of the range.
struct TruckModel {
    int id;
    const TruckFamily& family;
    DealerData dealer;
    TractorMeasures running_gear;

    double FirstRearAxle() const { return running_gear.axles_z[1]; }
    double LastAxle() const { return running_gear.axles_z.back(); }
    // The end of the frame, just behind the mudguards.
    double Tail() const { return LastAxle() - 0.78; }
};

const std::vector<TruckFamily>& TruckFamilies();
// An id that the data does not list is an Error.
TruckModel TruckModelOf(int id);

}  // namespace fw
