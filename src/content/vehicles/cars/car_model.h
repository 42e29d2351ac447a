#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw {

enum class CarFace { kSlim, kRound, kSquare, kBold };
enum class CarExtra { kRoofRails, kCladding, kTaxiSign, kLoadBed, kSpoiler, kBlackRoof, kSpareWheel, kStripe };

// One entry of data/vehicles/cars.yaml. The origin is on the road under the car's middle, and z runs forwards.
struct CarModel {
    std::string name;
    double half_width, height, front;  // the tail is at -front
    double front_axle, rear_axle, wheel_radius;
    double sill, nose, belt;  // heights
    double cowl, roof_front, roof_back, cabin_back;
    std::vector<double> pillars;
    double glazed_to;  // the side windows reach no further back
    CarFace face;
    std::vector<CarExtra> extras;
    std::vector<Color> paints;
    double town_speed;  // m/s

    bool Has(CarExtra extra) const { return std::ranges::count(extras, extra) > 0; }
    bool IsPanelVan() const { return glazed_to > cabin_back; }
    Vec3 Size() const { return {2 * half_width, height, 2 * front}; }
};

// Safe on any thread.
const std::vector<CarModel>& CarModels();
const CarModel& CarModelNamed(std::string_view name);

}  // namespace fw
