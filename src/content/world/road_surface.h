// Asphalt, kerbs, pavements, verges and paint.
#pragma once

#include "content/world/chunk.h"
#include "content/world/plan/road.h"

namespace fw {

inline constexpr double kPaintLift = 0.02;
inline constexpr double kPaintWidth = 0.16;

// The distances along a road at which its meshes have a row, within a stretch whose ends are among them.
std::vector<double> StationsOf(const Road& road, const Span& stretch);
// A street has them all along, and a motorway as far as its city's hedge.
bool HasPavement(const Road& road, double along);
// From the centre line to the end of the asphalt, a motorway's lay-bys included.
double PavedWidth(const Road& road, double along, Side side);
// How far from the centre line a lay-by is paved, `past_middle` metres along it.
double LayByWidth(const Road& road, const Plot& plot, double past_middle);
bool IsOnBridge(const Road& road, double along);

void PaveRoad(Chunk& chunk, const Road& road, const Span& stretch);
void PaveJunction(Chunk& chunk, const Node& node);
void PaintRoad(Chunk& chunk, const Road& road, const Span& stretch);
void PaintJunction(Chunk& chunk, const Node& node);
// On the ground at a pose, pointing its way.
void PaintArrow(Chunk& chunk, const Pose& pose, const Color& color);
void LayRails(Chunk& chunk, const Path& track, double lift);

}  // namespace fw
