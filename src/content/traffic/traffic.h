// All that moves on the roads by itself, and what rules it. The art is in the folder "Traffic/":
//
//   "traffic0" to "traffic13" cars, "traffic14" and "traffic15" trucks, "traffic_trailer0" to 2, "bike0" to 2,
//   "TrafficHuman0" to 5, "tram", "train"
//
// The scenes "Harta_01_Routes" and so on show a region's routes and footways, for the viewer.
#pragma once

#include "engine/scene/scene.h"

namespace fw {

class RegionExtent;

void RegisterTraffic();

// A region's routes, areas, lights, crossings, barriers and trams, all from the road graph.
SceneBuilder PrepareTraffic(int region, const RegionExtent& extent);

}  // namespace fw
