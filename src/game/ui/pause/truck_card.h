#pragma once

#include "engine/scene/handle.h"

namespace fw {

class Object;
class Vehicle;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// Power, torque and weight, on a panel that has the template `truck_gauges`.
class TruckGauges {
public:
    explicit TruckGauges(const Object& panel);

    void Show(const Vehicle& truck) const;

private:
    Handle<ui::Label> truck_hp, truck_torque, truck_weight;
    Handle<ui::Sprite> circle_progress_hp, circle_progress_torque, circle_progress_tons;
};

// A truck's figures, on a panel that has the template `truck_card`.
class TruckCard {
public:
    explicit TruckCard(const Object& panel);

    void Show(const Vehicle& truck) const;

private:
    TruckGauges gauges_;
    Handle<ui::Label> truckDistanceValue;
};

}  // namespace fw
