/*
 * Turns a distance along a road into its cross-section, poses beside it and the ground that its
 * plots cover. PoseOn and FootprintOf both go through PoseAt, which turns about for the left side,
 * so an offset is always to the right of that side's own traffic.
 */
#include "content/world/plan/road.h"

#include "content/world/plan/yard_layout.h"

namespace fw {
namespace {

constexpr double kStreetLayByHalfLength = 50;
constexpr double kMotorwayLayByHalfLength = 66;
constexpr double kFacilityDepth = 30;  // beyond the lane through it

CrossSection Mix(const CrossSection& a, const CrossSection& b, double t) {
    return {Lerp(a.median, b.median, t), Lerp(a.inner_lane, b.inner_lane, t), Lerp(a.outer_lane, b.outer_lane, t),
            Lerp(a.edge, b.edge, t)};
}

}  // namespace

CrossSection Road::SectionAt(double along) const {
    if (!IsDual(along)) return kStreetSection;
    const double inside = std::min(along - dual.from, dual.to - along);
    // 35 m inside either end of the dual stretch the blend is half way, which puts the edge at
    // 9.15 m.
    CrossSection section = Mix(kStreetSection, kMotorwaySection, SmoothStep(0, kFlareLength, inside));
    // The toll section holds to 35 m either side of a toll and has given way again at 105 m.
    for (const double toll : tolls)
        section = Mix(kTollSection, section, SmoothStep(0, kFlareLength, std::abs(along - toll) - kTollHalfLength));
    return section;
}

Pose Road::PoseAt(double along, Side side, double offset) const {
    const Vec2 forward = Normalized(OnMap(centre.DirectionAt(along))) * static_cast<int>(side);
    return Facing(centre.At(along) + AtHeight(RightOf(forward) * offset, 0), forward);
}

Pose Road::PoseOn(const Plot& plot, const Pose& local) const {
    // The side's sign makes z run with the traffic: 10 m past a left-hand plot at 200 is 190 along
    // the road.
    const Pose beside = PoseAt(plot.along + plot.side * local.position.z, plot.side, local.position.x);
    return {beside.position + kUp * local.position.y, beside.rotation * local.rotation};
}

Footprint Road::FootprintOf(const Plot& plot) const {
    return {PoseAt(plot.along, plot.side, DepthOf(plot) / 2), {DepthOf(plot) / 2, HalfLengthOf(plot)}};
}

// The pointer is into plots, so it lasts only until that vector changes.
const Plot* Road::PlotAt(double along, Side side) const {
    for (const Plot& plot : plots)
        if (plot.side == side && std::abs(along - plot.along) <= HalfLengthOf(plot)) return &plot;
    return nullptr;
}

double Road::HalfLengthOf(const Plot& plot) const {
    if (plot.kind == SiteKind::kYard) return yard_layout::kHalfLength;
    return is_motorway ? kMotorwayLayByHalfLength : kStreetLayByHalfLength;
}

double Road::DepthOf(const Plot& plot) const {
    return plot.kind == SiteKind::kYard ? yard_layout::kDepth : LayByOffset() + kFacilityDepth;
}

Path Node::Corner(std::size_t arm, double offset) const {
    constexpr int kSegments = 8;
    // Mouths face away from the node, so the arriving one is turned about to put the offset on its
    // traffic's right.
    return Bend(Moved(Turned(arms[arm].mouth, 180), offset, 0), Moved(arms[ArmToTheRight(arm)].mouth, offset, 0),
                kSegments);
}

}  // namespace fw
