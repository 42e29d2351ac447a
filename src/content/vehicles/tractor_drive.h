#pragma once

namespace fw {

class DataNode;
class Object;
struct TractorMeasures;

// The part of AddTractorChassis that moves it: controller, engine, gearbox and what the air does to it.
void AddTractorDrive(Object& tractor, const TractorMeasures& measures, const DataNode& chassis_data);

}  // namespace fw
