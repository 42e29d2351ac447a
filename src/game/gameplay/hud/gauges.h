#pragma once

#include <array>
#include <string>

#include "engine/scene/handle.h"

namespace fw {

class Object;
class Vehicle;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// "R", "N", "1", ... for a GearNumber.
std::string GearLabel(int gear);

// The instruments of the HUD. Most come in pairs: one for the big dashboard, one for the small.
class Gauges {
public:
    explicit Gauges(const Object& hud);

    void ShowSpeed(const Vehicle& truck);
    void ShowRevs(const Vehicle& truck);
    // Only for the manual gearbox: the automatic's lever and the H shifter's knob show their own gear.
    void ShowGear(const Vehicle& truck);
    void ShowFuel(const Vehicle& truck);
    void ShowRest(int rest_percent);
    void ShowCondition(const Vehicle& truck);

private:
    template <typename T>
    using Pair = std::array<Handle<T>, 2>;

    Pair<ui::Label> speed_, gear_;
    Pair<ui::Sprite> fuel_, rest_, condition_;
    Handle<Object> rpm_needle;
    Handle<ui::Sprite> rpm_arc, engine_lamp;
    double shown_fuel_ = 0;
};

}  // namespace fw
