#pragma once

#include "content/world/plan/raster.h"

namespace fw {

class DataNode;

// A flat list of x, z pairs.
std::vector<Vec2> ReadLine(const DataNode& numbers);
// Metres from the nearest of the closed outlines, negative outside them. Far from any it levels off.
Raster<float> MeasureInland(const DataNode& outlines);

}  // namespace fw
