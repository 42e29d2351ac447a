// Yards, lay-bys and ports: their paving, and what stands on it.
#pragma once

#include "content/scenery/signs.h"
#include "content/world/chunk.h"
#include "content/world/plan/europe.h"

namespace fw {

void BuildPlot(Chunk& chunk, const Road& road, const Plot& plot);
void BuildPort(Chunk& chunk, const Port& port, PortId id);
// Of anything but a yard.
Notice NoticeOf(SiteKind kind);
// Where each of the gold coins lies, by its id.
std::vector<Pose> CoinPlaces(const Europe& europe);

}  // namespace fw
