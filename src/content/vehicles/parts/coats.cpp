/*
 * Turns shells into coated triangles and finishes whole meshes by mirroring and darkening them.
 */
#include "content/vehicles/parts/coats.h"

#include <array>
#include <map>

#include "content/vehicles/parts/shell.h"

namespace fw {

void Draw(MeshBuilder& mesh, const Shell& shell, const Coat& coat) {
    MeshData data;
    std::map<std::array<long, 6>, std::uint32_t> welded;
    const auto index_of = [&](const ShellPoint& point) {
        // Points weld when they agree to about 0.1 mm and in their normals. Along a hard edge the
        // normals differ, so each side keeps its own vertex and the edge stays crisp.
        const glm::vec<3, long> place(glm::round(point.position * 1e4)), facing(glm::round(point.normal * 50));
        const auto [entry, is_new] =
            welded.try_emplace({place.x, place.y, place.z, facing.x, facing.y, facing.z}, data.vertices.size());
        if (is_new)
            data.vertices.push_back({point.position, Normalized(point.normal), {}, Pack(coat.color), coat.finish});
        return entry->second;
    };
    for (const Shell::Facet& facet : shell.Facets())
        for (std::size_t i = 2; i < facet.size(); ++i)
            data.indices.insert(data.indices.end(), {index_of(facet[0]), index_of(facet[i - 1]), index_of(facet[i])});
    mesh.Append(data);
}

MeshBuilder BothSides(const MeshBuilder& right_half) {
    MeshBuilder whole;
    whole.Mirrored([&] { whole.Append(right_half.Data()); });
    return whole;
}

void ShadeUnderside(MeshBuilder& mesh) {
    mesh.Edit(0, [](Vertex& vertex) {
        if (vertex.finish.glow > 0) return;
        // The two factors multiply: a face looking straight down at a height of 0.25 keeps 0.74 *
        // 0.55, about 0.41 of its brightness.
        const double by_height = Lerp(0.74, 1, InverseLerp(0.25, 1.3, vertex.position.y));
        const double by_facing = Lerp(1, 0.55, -vertex.normal.y);
        vertex.color = Pack(Unpack(vertex.color).Shaded(by_height * by_facing));
    });
}

}  // namespace fw
