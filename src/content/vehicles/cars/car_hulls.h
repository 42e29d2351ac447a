// The two smooth shapes of which a car is made, each as its right half.
#pragma once

#include "content/vehicles/cars/car_body.h"
#include "content/vehicles/parts/shell.h"

namespace fw {

// From the sills to the foot of the windows.
Shell LowerHull(const CarModel& model, CarDetail detail);
Shell CabinHull(const CarModel& model, CarDetail detail);

// The cabin's measures at a height between the belt and the eaves.
struct CabinSlice {
    double half_width, front, back;
};
CabinSlice CabinAt(const CarModel& model, double y);
double EavesOf(const CarModel& model);

inline constexpr double kFrontPillarSetback = 0.24;  // from the middle of the windscreen
inline constexpr double kRearPillarSetback = 0.16;

}  // namespace fw
