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

    void Show(const Vehicle& truck, int rest_percent);

private:
    template <typename T>
    using Pair = std::array<Handle<T>, 2>;

    void ShowRevs(const Vehicle& truck);

    Pair<ui::Label> speed_, gear_;
    Pair<ui::Sprite> fuel_, rest_, condition_;
    Handle<Object> rpm_needle;
    Handle<ui::Sprite> rpm_arc, engine_lamp;
    double needle_angle_ = 0;  // clockwise from its stop
    double shown_fuel_ = 0;
};

}  // namespace fw
