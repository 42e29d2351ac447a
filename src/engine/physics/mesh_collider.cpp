/*
 * Builds a Bullet search tree over a triangle mesh once and lets mesh colliders share it.
 * PrepareCollisionMesh does the slow work; MakeShape then only wraps the finished tree in a shape
 * with the collider's scale, so one mesh can serve at several scales.
 */
#include "engine/core/error.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_data.h"

namespace fw {

class CollisionMesh {
public:
    CollisionMesh(std::vector<Vec3f> vertices, std::vector<std::uint32_t> indices)
        : vertices_(std::move(vertices)), indices_(std::move(indices)) {
        if (indices_.size() < 3) return;
        triangles_.addIndexedMesh(Layout());
        // Must come before the tree is built: Measure throws on an index without a vertex, which
        // Bullet would read unchecked.
        const Bounds bounds = Measure();
        triangles_.setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
        tree_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, /*useQuantizedAabbCompression=*/true);
    }

    // Null without triangles.
    btBvhTriangleMeshShape* Tree() const { return tree_.get(); }

private:
    btIndexedMesh Layout() const {
        btIndexedMesh layout;
        // Indices left over after the last full three are ignored: 7 make 2 triangles.
        layout.m_numTriangles = static_cast<int>(indices_.size() / 3);
        layout.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
        layout.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        layout.m_numVertices = static_cast<int>(vertices_.size());
        layout.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
        layout.m_vertexStride = sizeof(Vec3f);
        layout.m_vertexType = PHY_FLOAT;
        return layout;
    }

    Bounds Measure() const {
        Bounds bounds;
        for (const std::uint32_t index : indices_) {
            if (index >= vertices_.size()) throw Error("A collision mesh has no vertex {}", index);
            bounds.Include(vertices_[index]);
        }
        return bounds;
    }

    // Bullet copies neither array: triangles_ points into both vectors, and tree_ points to
    // triangles_. Members are destroyed in reverse order, so the tree goes first, and the vectors
    // must not change once it is built.
    std::vector<Vec3f> vertices_;
    std::vector<std::uint32_t> indices_;
    btTriangleIndexVertexArray triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

SharedCollisionMesh PrepareCollisionMesh(std::vector<Vec3f> vertices, std::vector<std::uint32_t> indices) {
    return std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices));
}

SharedCollisionMesh PrepareCollisionMesh(const MeshData& mesh) {
    std::vector<Vec3f> positions;
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position);
    return PrepareCollisionMesh(std::move(positions), mesh.indices);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) const {
    if (!mesh_ || !mesh_->Tree()) return std::make_unique<btEmptyShape>();
    // The scaled shape doesn't own the tree; the collider's mesh_ keeps it alive.
    return std::make_unique<btScaledBvhTriangleMeshShape>(mesh_->Tree(), ToBullet(scale));
}

}  // namespace fw
