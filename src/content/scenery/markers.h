// The glowing markers that show a driver where to stop.
#pragma once

#include "engine/core/color.h"

namespace fw {

class Object;
class Point;

enum class PointKind {
    kFuel,
    kService,
    kSleep,
    kEat,
    kWash,
    kWeight,
    kPolice,
    kToll,
    kFerryToLondon,
    kFerryToFrance,
    kWarehouse,
};

struct PointLook {
    const char* tag;
    const char* icon;
    Color color;
    double radius = 2.8;
};

PointLook LookOf(PointKind kind);

// A child of `parent` that is the point's tagged zone, with its marker.
Point& AddPoint(Object& parent, PointKind kind);

void RegisterJobMarkers();

}  // namespace fw
