/*
 * Builds the ground of roads and junctions: asphalt, kerbs, pavements, verges and medians. A
 * profile describes the cross-section at one place, as points going outwards, and Extrude joins
 * the profiles of successive stations into ribbons, one side of the road at a time. PaveRoad picks
 * the profiles for a stretch, and PaveJunction sweeps the same pavement round the corners so that
 * it meets the streets. The functions for widths and stations are shared with the painting of
 * lines, which therefore fits the asphalt.
 */
#include "content/world/road_surface.h"

#include "content/world/palette.h"
#include "content/world/plan/noise.h"

namespace fw {
namespace {

using namespace palette;

constexpr double kPavedApproach = 105;  // of a motorway, from its city's junction
constexpr double kKerbSlope = 0.08;     // across the face of a kerb
constexpr double kKerbWidth = 0.35;
constexpr double kVergeWidth = 3.4;
constexpr double kVergeDrop = 0.5;
constexpr double kBridgeWalk = 2;
constexpr double kHalfTrack = 0.95;     // from the middle of a lane to where the wheels run
constexpr double kLayByFullWidth = 30;  // either side of its middle

// A point of a road's profile: metres out from the centre line and up from the asphalt.
struct ProfilePoint {
    double out;
    double up;
    Color color;
};
using Profile = std::vector<ProfilePoint>;

GroundMesh::Row RowOf(const Pose& centre, const Profile& profile) {
    GroundMesh::Row row;
    for (const ProfilePoint& point : profile) row.push_back({centre * Vec3{point.out, point.up, 0}, point.color});
    return row;
}

// Draws one side of a road. Where `profile_at` gives nothing there is a gap.
void Extrude(GroundMesh& mesh, const Road& road, Side side, std::vector<double> stations,
             const std::function<Profile(double along)>& profile_at) {
    // Outwards is the opposite direction on the left, so the stations are taken backwards to keep
    // the same face of the ribbon up.
    if (side == kLeftSide) std::reverse(stations.begin(), stations.end());
    std::vector<GroundMesh::Row> rows;
    for (const double along : stations) {
        const Profile profile = profile_at(along);
        if (!profile.empty()) rows.push_back(RowOf(road.PoseAt(along, side, 0), profile));
        // An empty profile or the last station ends the ribbon. With stations 0, 50, 100 and 150
        // and nothing at 100, the rows of 0 and 50 are joined, and 150 is left on its own.
        if (!profile.empty() && along != stations.back()) continue;
        mesh.Ribbon(rows);
        rows.clear();
    }
}

// Darker where the wheels run, and never quite the same shade for long.
Profile Carriageway(const Road& road, double along, Side side) {
    constexpr int kWearSeed = 31;
    const CrossSection section = road.SectionAt(along);
    const double wear = 1 + 0.05 * Noise(OnMap(road.centre.At(along)), 45, kWearSeed);
    const double mid_lanes = (section.inner_lane + section.outer_lane) / 2;
    // Where the two lanes merge this shrinks to 0, and the three middle points fall together
    // instead of crossing over. Lanes at 2 and 6 give points at 2.95, 4 and 5.05; lanes at 2 and 3
    // give 2.5 three times. The number of points stays the same, so the rows still pair up.
    const double between = std::min(kHalfTrack, (section.outer_lane - section.inner_lane) / 2);
    Profile profile{{section.median, 0, kAsphalt}, {section.inner_lane - kHalfTrack, 0, kWheelTrack}};
    if (road.is_motorway)
        profile.insert(profile.end(), {{section.inner_lane + between, 0, kWheelTrack},
                                       {mid_lanes, 0, Lerp(kWheelTrack, kAsphalt, between / kHalfTrack)},
                                       {section.outer_lane - between, 0, kWheelTrack}});
    profile.insert(profile.end(), {{section.outer_lane + kHalfTrack, 0, kWheelTrack}, {section.edge, 0, kShoulder}});
    if (road.is_motorway) profile.push_back({PavedWidth(road, along, side), 0, kApron});
    for (ProfilePoint& point : profile) point.color = point.color.Shaded(wear);
    return profile;
}

Profile PavementProfile(double z, bool is_driveway) {
    const double edge = kStreetSection.edge;
    // A driveway has its kerb lowered to the asphalt, but keeps all six points, so it joins the
    // raised pavement on either side in one ribbon.
    const double top = is_driveway ? 0 : kKerbHeight;
    const Color stones = is_driveway ? kApron : Lerp(kFlagstones, kSnow, 0.7 * Winter(z));
    // Two points share the place at kKerbWidth, one in each colour, which makes a sharp edge
    // between kerb and stones. The last point drops below the pavement to close its outer side.
    return {{edge, 0, kKerb.Shaded(0.6)},    {edge + kKerbSlope, top, kKerb},
            {edge + kKerbWidth, top, kKerb}, {edge + kKerbWidth, top, stones},
            {kBuildingLine, top, stones},    {kBuildingLine + kKerbWidth, top - 2 * kKerbHeight, stones}};
}

Profile Verge(const Road& road, double along, Side side) {
    const double edge = PavedWidth(road, along, side);
    const double z = road.centre.At(along).z;
    // On a bridge the verge becomes a level walk of concrete. It has three points like the grass,
    // so the two can follow each other in a ribbon.
    if (IsOnBridge(road, along))
        return {{edge, 0, kConcrete}, {edge + 1, 0, kConcrete}, {edge + kBridgeWalk, 0, kConcrete}};
    return {
        {edge, 0, UnderSnow(kGravel, z)}, {edge + 1, -0.05, GrassAt(z)}, {edge + kVergeWidth, -kVergeDrop, GrassAt(z)}};
}

Profile Median(const Road& road, double along) {
    const Color color = IsOnBridge(road, along) ? kConcrete : GrassAt(road.centre.At(along).z);
    const double median = road.SectionAt(along).median;
    return {{0, 0, color}, {median * 0.7, 0, color}, {median, 0, kGravel}};
}

}  // namespace

// Takes both ends of the stretch and the road's own points in between. Neighbouring stretches
// share their end station, so they meet without a gap. Points within half a metre of an end are
// left out to avoid slivers: for 100 to 200, points at 100.3 and 150 give 100, 150 and 200.
std::vector<double> StationsOf(const Road& road, const Span& stretch) {
    constexpr double kLeastStep = 0.5;
    std::vector<double> stations{stretch.from};
    for (std::size_t i = 0; i < road.centre.Points().size(); ++i) {
        const double along = road.centre.DistanceOf(i);
        if (along > stretch.from + kLeastStep && along < stretch.to - kLeastStep) stations.push_back(along);
    }
    stations.push_back(stretch.to);
    return stations;
}

// A street is paved all along, a motorway for its first 105 m, and for its last 105 m if it ends
// in a city.
bool HasPavement(const Road& road, double along) {
    return !road.is_motorway || along < kPavedApproach ||
           (road.end.city != kNoId && along > road.Length() - kPavedApproach);
}

double LayByWidth(const Road& road, const Plot& plot, double past_middle) {
    const double kerb = road.is_motorway ? road.SectionAt(plot.along + past_middle).edge : kBuildingLine;
    // Full depth at 30 m from the middle, narrowing to the kerb at the plot's half length. With a
    // half length of 60, a depth of 20 and a kerb at 10, the width 45 m from the middle is 15.
    return Lerp(road.DepthOf(plot), kerb, InverseLerp(kLayByFullWidth, road.HalfLengthOf(plot), std::abs(past_middle)));
}

double PavedWidth(const Road& road, double along, Side side) {
    const Plot* lay_by = road.is_motorway ? road.PlotAt(along, side) : nullptr;
    return lay_by ? LayByWidth(road, *lay_by, along - lay_by->along) : road.SectionAt(along).edge;
}

bool IsOnBridge(const Road& road, double along) {
    return std::any_of(road.bridges.begin(), road.bridges.end(), [&](const Span& s) { return s.Contains(along); });
}

void PaveRoad(Chunk& chunk, const Road& road, const Span& stretch) {
    constexpr double kOverlap = 10;  // the verge begins under the last of the pavement
    const std::vector<double> stations = StationsOf(road, stretch);
    for (const Side side : kBothSides) {
        // The roadbed is plain asphalt and is made with or without a screen; the worn surface goes
        // over it when drawn. Both use the same stations and widths, so their edges agree.
        Extrude(chunk.roadbed, road, side, stations, [&](double along) {
            return Profile{{road.SectionAt(along).median, 0, kAsphalt}, {PavedWidth(road, along, side), 0, kAsphalt}};
        });
        if (chunk.drawn)
            Extrude(chunk.markings, road, side, stations, [&](double along) { return Carriageway(road, along, side); });
        Extrude(chunk.paving, road, side, stations, [&](double along) {
            if (!HasPavement(road, along)) return Profile{};
            // The very ends of a road never count as a driveway, since the junction's pavement
            // there has a raised kerb to meet.
            const bool is_driveway = road.PlotAt(along, side) && along > 0 && along < road.Length();
            return PavementProfile(road.centre.At(along).z, is_driveway);
        });
        if (!road.is_motorway) continue;
        Extrude(chunk.verges, road, side, stations, [&](double along) { return Median(road, along); });
        Extrude(chunk.verges, road, side, stations, [&](double along) {
            // Verge and pavement overlap by 10 m: on a motorway paved up to 105, the verge may
            // start from 95.
            const bool in_town = HasPavement(road, along - kOverlap) && HasPavement(road, along + kOverlap);
            return in_town ? Profile{} : Verge(road, along, side);
        });
    }
}

void PaveJunction(Chunk& chunk, const Node& node) {
    const Profile pavement = PavementProfile(node.at.y, false);
    std::vector<Vec3> outline;
    // Goes through the arms from last to first, adding each corner's kerb to one outline for the
    // asphalt in the middle.
    for (std::size_t arm = node.arms.size(); arm-- > 0;) {
        const Path kerb = node.Corner(arm, kStreetSection.edge);
        outline.insert(outline.end(), kerb.Points().begin(), kerb.Points().end());

        std::vector<GroundMesh::Row> rows(kerb.Points().size());
        for (const ProfilePoint& point : pavement) {
            // Each profile point gives a line round the corner, and the rows are filled across
            // these lines. Corner therefore has to return as many points at every offset as it
            // does for the kerb, which sets the number of rows.
            const Path line = node.Corner(arm, point.out);
            for (std::size_t i = 0; i < rows.size(); ++i)
                rows[i].push_back({line.Points()[i] + kUp * point.up, point.color});
        }
        chunk.paving.Ribbon(rows);
    }
    chunk.paving.Patch(outline, Lerp(kAsphalt, kWheelTrack, 0.4));
}

}  // namespace fw
