// The kinds of part that the shop sells, and how each is stored and fitted.
#pragma once

#include <string_view>

namespace fw {

class Vehicle;

enum class TuningGroup {
    kBullbar,
    kTopbar,
    kAntenna,
    kNamePlate,
    kWheels,
    kEngine,
    kGearbox,
    kColor,
    kPaint,
    kCompanyName,
    kLeds,
    kBeacon,
    kSmallFlags,
    kBigFlags,
    kBlowoff,
};
inline constexpr int kTuningGroupCount = 15;

// What a second press on a part's preview does.
enum class SecondLook { kKeeps, kTakesOff };
// What becomes of a part that is taken off. Only for as long as the panel stays open: it is not stored.
// kLeftMarked: its row still reads installed. kTakesTheButtonsPart: the remove button carries the part that is fitted
// instead, none on these shelves.
enum class Removal { kNotOffered, kLost, kKeptForRefit, kLeftMarked, kTakesTheButtonsPart };

// A part is an index within its group, or kNoPart.
struct TuningRules {
    std::string_view name;  // in data/shop.yaml and on the panels
    int (*stored)(int truck_id);
    void (*store)(int truck_id, int part);
    void (*fit)(Vehicle& truck, int part);
    SecondLook second_look;
    Removal removal;
};

const TuningRules& RulesOf(TuningGroup group);

}  // namespace fw
