/*
 * Turns a list of points into a flat triangle mesh: two triangles for each segment, and fans for
 * the round ends and the outer side of each bend. New points or a new width rebuild the whole
 * mesh, and the first rebuild adds the MeshRenderer that shows it.
 */
#include "engine/render/polyline.h"

#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

constexpr double kDegreesPerWedge = 30;

void AddTriangle(MeshData& data, const std::array<std::pair<Vec3, float>, 3>& corners) {
    for (const auto& [position, across] : corners) {
        data.indices.push_back(static_cast<std::uint32_t>(data.vertices.size()));
        data.vertices.push_back({.position = position, .normal = kUp, .uv = {0.5, across}});
    }
}

void AddSegment(MeshData& data, const Vec3& from, const Vec3& to, const Vec3& right) {
    AddTriangle(data, {{{from - right, 0}, {to - right, 0}, {to + right, 1}}});
    AddTriangle(data, {{{from - right, 0}, {to + right, 1}, {from + right, 1}}});
}

// A slice of a disc, clockwise from a heading.
void AddFan(MeshData& data, const Vec3& center, double radius, double heading, double sweep) {
    // A sweep of 100 degrees makes 4 wedges of 25. A sweep of 0 makes none, so rim never divides
    // by zero.
    const int wedges = static_cast<int>(std::ceil(sweep / kDegreesPerWedge));
    const auto rim = [&](int i) { return center + Yaw(heading + sweep * i / wedges) * kForward * radius; };
    for (int i = 0; i < wedges; ++i) AddTriangle(data, {{{center, 0.5}, {rim(i), 0}, {rim(i + 1), 0}}});
}

MeshData BuildRibbon(std::span<const Vec3> points, double radius) {
    MeshData data;
    std::optional<double> last_heading;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Such a pair has no heading. Skipping it keeps last_heading, so the next join still bends
        // from the last real segment.
        if (OnMap(points[i]) == OnMap(points[i + 1])) continue;
        const double heading = HeadingOf(points[i + 1] - points[i]);
        AddSegment(data, points[i], points[i + 1], Yaw(heading) * kRight * radius);
        if (!last_heading) {
            AddFan(data, points[i], radius, heading + 90, 180);
        } else {
            const double turn = DeltaAngle(*last_heading, heading);
            // The gap opens on the outside of the bend. Turning right from heading 0 to 60, the
            // fan runs from -90 to -30, the left sides of the old and the new segment.
            AddFan(data, points[i], radius, turn > 0 ? *last_heading - 90 : heading + 90, std::abs(turn));
        }
        last_heading = heading;
    }
    // Without a segment there is no cap either, so an empty list never reaches back().
    if (last_heading) AddFan(data, points.back(), radius, *last_heading - 90, 180);
    return data;
}

}  // namespace

void Polyline::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    Rebuild();
}

void Polyline::SetWidth(double metres) {
    if (std::exchange(width_, metres) != metres) Rebuild();
}

void Polyline::Rebuild() {
    if (!renderer_) {
        renderer_ = Owner().Add<MeshRenderer>(std::make_shared<Mesh>(), material_);
        renderer_->casts_shadows = false;
    }
    renderer_->mesh->Edit() = BuildRibbon(points_, width_ / 2);
}

}  // namespace fw
