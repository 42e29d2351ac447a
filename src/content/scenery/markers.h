// The glowing markers that show a driver where to stop.
#pragma once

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

// A child of `parent` that is the point's tagged zone, with its marker.
Point& AddPoint(Object& parent, PointKind kind);

void RegisterJobMarkers();

}  // namespace fw
