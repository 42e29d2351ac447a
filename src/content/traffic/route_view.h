#pragma once

#include "content/traffic/routes.h"

namespace fw {

// A developer's picture of the routes. Plain nodes are blue, those of intersections green, of the highway orange,
// slow ones white and dead ends red; footways are yellow. Each leg narrows the way it leads.
void AddRouteView(const WaypointNetwork& network, const std::vector<Footway>& footways);

}  // namespace fw
