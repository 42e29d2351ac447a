// A farm lane that climbs a bank, crosses the motorway and comes down again. Nothing drives on it.
#include "content/scenery/atlas/atlas.h"
#include "content/world/motorway_scenery.h"
#include "content/world/palette.h"
#include "content/world/plan/europe.h"

namespace fw {
namespace {

using namespace palette;

constexpr double kDeckTop = 11.6;  // the chase camera passes under it, even behind a double trailer
constexpr double kDeckDepth = 1.1;
constexpr double kHalfWidth = 3.4;
constexpr double kHalfSpan = 32;
constexpr double kParapetHeight = 1;
constexpr Color kParapetColors[] = {Color::Hex(0x48708f), Color::Hex(0x55806a), Color::Hex(0xb9b7b0)};

// Builds the straight part in the crossing's frame, where x runs along the lane and z along the
// motorway. The deck reaches 32 m to each side, just where the ramps arrive at full height.
void AddSpan(MeshBuilder& mesh, const Color& parapet) {
    constexpr double kPierX = kMotorwaySection.edge + 3.4;
    // 11.6 - 1.1 leaves 10.5 m above the motorway's centre line.
    constexpr double kUnderside = kDeckTop - kDeckDepth;
    Plain(mesh, kConcrete).BoxBetween({-kHalfSpan, kUnderside, -kHalfWidth}, {kHalfSpan, kDeckTop, kHalfWidth});
    for (const double x : {-kPierX, kPierX})
        mesh.BoxBetween({x - 0.45, -1, 1 - kHalfWidth}, {x + 0.45, kUnderside, kHalfWidth - 1},
                        {Face::kTop, Face::kBottom});
    mesh.Colored(parapet);
    // Centred 0.3 m above the deck's top and 1 m high, so the parapet overlaps the deck by 0.2 m
    // and shows no gap.
    for (const double z : {-kHalfWidth, kHalfWidth})
        mesh.Box({0, kDeckTop + kParapetHeight / 2 - 0.2, z}, {2 * kHalfSpan, kParapetHeight, 0.3});
}

// `way` stands on the motorway's centre line and faces away from it.
void AddRamp(Chunk& chunk, const Pose& way) {
    // Works in the frame of `way`, with z running away from the motorway. Rows are added with
    // growing z and their dots with growing x, the order that Ribbon needs to face them upwards.
    constexpr double kStep = 15;
    constexpr double kBankSlope = 1.7;  // across for each metre down
    constexpr double kBuried = 1.5;
    constexpr double kToe = kMotorwaySection.edge + 4.5;
    constexpr double kLandCell = 20;
    std::vector<GroundMesh::Row> rows;
    const auto add_row = [&](double z, double top, double ground, const Color& lane) {
        const Color grass = GrassAt(way.position.z);
        // The foot moves out 1.7 m for each metre that the bank drops, including the buried part.
        // With the top at 11.6 over ground at 0, that is 3.4 + 1.7 * 13.1, about 25.7 m from the
        // middle.
        const double foot = kHalfWidth + kBankSlope * std::max(0.0, top - ground + kBuried);
        const auto dot = [&](double x, double y, const Color& color) {
            return GroundMesh::Dot{way * Vec3{x, y, z}, color};
        };
        // Six dots across: buried foot, grassy shoulder and lane edge, then the same mirrored. The
        // lane is 4.8 m wide, and its colour blends into the grass over the last metre on each
        // side.
        rows.push_back({dot(-foot, ground - kBuried, grass.Shaded(0.8)), dot(-kHalfWidth, top, grass),
                        dot(1 - kHalfWidth, top, lane), dot(kHalfWidth - 1, top, lane), dot(kHalfWidth, top, grass),
                        dot(foot, ground - kBuried, grass.Shaded(0.8))});
    };
    // Here the drop comes to 0, so the row is no wider than the deck and lies wholly buried. The
    // strip from it to the first full row forms the steep concrete face beneath the deck's end.
    add_row(kToe, -kBuried, 0, kConcrete);
    for (double z = kHalfSpan; z <= kOverpassReach; z += kStep) {
        // Relative to the motorway's height, as the rows are.
        const double ground = TheEurope().terrain.Height(OnMap(way * (kForward * z)), kLandCell) - way.position.y;
        // Starts level with the deck and ends 0.3 m below the land, so the lane runs into the
        // ground without a step.
        add_row(z, Lerp(kDeckTop, ground - 0.3, SmoothStep(kHalfSpan, kOverpassReach, z)), ground,
                UnderSnow(kGravel, way.position.z));
    }
    chunk.markings.Ribbon(rows);
}

}  // namespace

void BuildOverpass(Chunk& chunk, const Road& road, double along) {
    const Pose crossing = road.centre.PoseAt(along);
    // One ramp for each side, both starting from the same point on the centre line.
    for (const double turn : {-90, 90}) AddRamp(chunk, Turned(crossing, turn));
    const auto at = chunk.structures.At(crossing);
    // Picked by position, so an overpass keeps its colour whenever its chunk is rebuilt: at 1000
    // m, 1000 % 3 = 1 gives the second.
    AddSpan(chunk.structures, kParapetColors[static_cast<int>(along) % std::size(kParapetColors)]);
}

}  // namespace fw
