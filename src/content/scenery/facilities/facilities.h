// The prefabs of the places where a truck stops. The origin is where it stands, +z its way and +x away from the road.
#pragma once

namespace fw {

class Object;
enum class PointKind;

// service_stops.cpp
void BuildFuelStation(Object& root);
void BuildServiceGarage(Object& root);
void BuildMotel(Object& root);
void BuildDiner(Object& root);

// truck_wash.cpp
void BuildTruckWash(Object& root);

// checkpoints.cpp
void BuildWeighbridge(Object& root);
void BuildPoliceCheck(Object& root);
void BuildTollLane(Object& root);
void BuildSpeedCamera(Object& root);

// ferry_terminal.cpp
void BuildFerryTerminal(Object& root, PointKind crossing);

// warehouse.cpp
void BuildWarehouse(Object& root, int company_name_id);

}  // namespace fw
