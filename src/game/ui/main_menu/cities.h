// The choice of the city in which a career begins.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/profile/city.h"

namespace fw {

namespace ui {
class Label;
}

class Btn_City;

class Cities : public Component {
public:
    CityId curr_city = 0;

    void SetCity(CityId id);
    // Puts out every button's light.
    void RefreshCities();

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Handle<Btn_City>> cities_;
    Handle<ui::Label> val_city_;
};

// One city on the map.
class Btn_City : public Component {
public:
    explicit Btn_City(CityId id) : id_(id) {}

    void TurnOn();
    void TurnOff() { Light(false); }

private:
    void OnCreate() override;
    void Light(bool on);

    CityId id_;
};

}  // namespace fw
