#pragma once

#include <functional>
#include <span>

#include "content/world/plan/curves.h"
#include "engine/render/mesh_data.h"

namespace fw {

// Builds surfaces that lie on the ground, from places in the world. Their texture is laid over them from above.
class GroundMesh {
public:
    static constexpr double kTextureSize = 8;  // metres

    struct Dot {
        Vec3 at;
        Color color;
    };
    using Row = std::vector<Dot>;

    // The mesh's vertices are relative to `origin`.
    explicit GroundMesh(const Vec3& origin) : origin_(origin) {}

    // Joins rows of equally many dots. Seen from above, they follow one another upwards and each runs to the right.
    void Ribbon(std::span<const Row> rows);
    void Line(const Path& path, double width, const Color& color, double lift = 0);
    // In a pose's frame, between two corners given as x and z.
    void Rectangle(const Pose& frame, const Vec2& low, const Vec2& high, const Color& color, double lift = 0);
    // The outline may be concave, and may run either way round.
    void Patch(const std::vector<Vec3>& outline, const Color& color);
    void Append(const GroundMesh& other);

    bool IsEmpty() const { return data.indices.empty(); }
    std::uint32_t AddVertex(const Vec3& at, const Color& color, const Vec3& normal = kUp);
    Vec3 PlaceOf(std::uint32_t vertex) const { return origin_ + Vec3(data.vertices[vertex].position); }
    // Of a grid of vertices that were added row by row from `first` on.
    void JoinRows(std::uint32_t first, std::size_t rows, std::size_t columns);

    MeshData data;

private:
    Vec3 origin_;
};

}  // namespace fw
