// The pen, and flat shapes.
#include "content/shapes/mesh_builder.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace fw {
namespace {

// What is right and what is up for someone who looks at a face from outside.
struct FaceAxes {
    // The cross product of up and right, in that order, is the outward normal. Box relies on this
    // to find its faces.
    Vec3 right, up;
};

// Indexed by the value of Face, so the order must match that enum.
constexpr FaceAxes kFaceAxes[] = {{{0, 0, -1}, kUp},  {kForward, kUp}, {{-1, 0, 0}, kForward},
                                  {kRight, kForward}, {kRight, kUp},   {{-1, 0, 0}, kUp}};

// Takes a unit normal. When it is nearly vertical, its cross product with kUp would vanish, so
// kForward stands in as the reference.
FaceAxes AxesFacing(const Vec3& normal) {
    const Vec3 right = Normalized(glm::cross(normal, std::abs(normal.y) > 0.999 ? kForward : kUp));
    return {right, glm::cross(right, normal)};
}

}  // namespace

// Sums a fan of triangles from the first corner; where the loop is concave, the negative parts
// cancel the excess. The unit square (0,0), (0,1), (1,1), (1,0) in x and y gives (0, 0, -2). Fewer
// than three corners give zero.
Vec3 AreaNormal(const Ring& ring) {
    Vec3 sum{};
    for (std::size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

MeshBuilder& MeshBuilder::Colored(const Color& color) {
    pen_.color = Pack(color);
    return *this;
}

MeshBuilder& MeshBuilder::Finished(const Finish& finish) {
    pen_.finish = finish;
    return *this;
}

MeshBuilder& MeshBuilder::Uv(const UvRect& rect) {
    pen_.uv = rect;
    return *this;
}

MeshBuilder& MeshBuilder::Crease(double degrees) {
    pen_.crease_degrees = degrees;
    return *this;
}

MeshBuilder& MeshBuilder::Move(const Vec3& offset) {
    // A translation leaves the linear part alone, so normal_transform and reflects need no update
    // here.
    pen_.transform = glm::translate(pen_.transform, offset);
    return *this;
}

MeshBuilder& MeshBuilder::Turn(const Quat& rotation) { return Transform(glm::mat4_cast(rotation)); }
MeshBuilder& MeshBuilder::Scale(const Vec3& factors) { return Transform(glm::scale(Mat4{1}, factors)); }

MeshBuilder& MeshBuilder::Transform(const Mat4& transform) {
    // Multiplying on the right makes the newest change act first on a point, so a Turn after a
    // Move turns about the moved origin.
    pen_.transform *= transform;
    const glm::dmat3 linear(pen_.transform);
    // The inverse transpose keeps normals square to a surface under uneven scaling: Scale({2, 1,
    // 1}) takes (1, 1, 0) to (0.5, 1, 0). It needs factors other than zero.
    pen_.normal_transform = glm::transpose(glm::inverse(linear));
    pen_.reflects = glm::determinant(linear) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Push() {
    saved_pens_.push_back(pen_);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // Needs a matching Push, as the list of saved pens must not be empty here.
    pen_ = saved_pens_.back();
    saved_pens_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& build) {
    for (const double side : {1, -1}) {
        // Each pass restores the whole pen, so what `build` does to colour or transform does not
        // reach the next pass.
        const Scope saved = Saved();
        Scale({side, 1, 1});
        build();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Around(const Vec3& axis, int count, const std::function<void()>& build) {
    for (int i = 0; i < count; ++i) {
        // Every copy turns from the same saved pen, so rounding does not build up. A count of 4
        // gives 0, 90, 180 and 270 degrees.
        const Scope turned = At(Pose{{}, AngleAxis(360.0 * i / count, axis)});
        build();
    }
    return *this;
}

// Takes the position and normal before the pen's transform. The normal may have any length but
// zero, as it is normalized after the transform.
std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    mesh_.vertices.push_back(
        {Placed(position), Normalized(pen_.normal_transform * normal), pen_.uv.At(uv), pen_.color, pen_.finish});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A reflection turns clockwise corners anticlockwise, so two are swapped to keep the front in
    // front. Callers can ignore mirroring.
    if (pen_.reflects) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const std::uint32_t first = AddVertex(a, normal, {0, 1});
    AddVertex(b, normal, {0.5, 0});
    AddVertex(c, normal, {1, 1});
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& bottom_left, const Vec3& top_left, const Vec3& top_right,
                               const Vec3& bottom_right) {
    // The diagonals still give a normal when two neighbouring corners coincide, and a middling one
    // when the corners are not quite flat.
    const Vec3 normal = glm::cross(top_right - bottom_left, bottom_right - top_left);
    const std::uint32_t first = AddVertex(bottom_left, normal, {0, 1});
    AddVertex(top_left, normal, {0, 0});
    AddVertex(top_right, normal, {1, 0});
    AddVertex(bottom_right, normal, {1, 1});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Plate(const Vec3& center, const Vec2& size, Face facing) {
    const FaceAxes& axes = kFaceAxes[static_cast<int>(facing)];
    const Vec3 right = axes.right * (size.x / 2), up = axes.up * (size.y / 2);
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    const Vec3 normal = Normalized(AreaNormal(corners));
    // A loop without area has no front, so it adds nothing.
    if (normal == Vec3{}) return *this;
    const FaceAxes axes = AxesFacing(normal);
    Outline flat;
    Bounds extent;
    for (const Vec3& corner : corners) {
        // The second coordinate is negated because textures run downwards: the highest corner gets
        // v = 0.
        flat.emplace_back(glm::dot(corner, axes.right), -glm::dot(corner, axes.up));
        extent.Include({flat.back(), 0});
    }
    const auto first = static_cast<std::uint32_t>(VertexCount());
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddVertex(corners[i], normal, (flat[i] - Vec2(extent.min)) / Vec2(extent.Size()));
    const std::vector<std::uint32_t> triangles = Triangulate(flat);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(Ring corners, const Vec3& facing) {
    // `corners` is a copy, so the caller's ring keeps its order.
    if (glm::dot(AreaNormal(corners), facing) < 0) std::reverse(corners.begin(), corners.end());
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Disc(const Vec3& center, const Vec3& facing, double radius, int sides) {
    const FaceAxes axes = AxesFacing(Normalized(facing));
    Ring rim;
    for (const Vec2& point : CircleOutline(radius, sides))
        rim.push_back(center + axes.right * point.x + axes.up * point.y);
    return Polygon(rim);
}

MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size, std::initializer_list<Face> omitted) {
    for (const Face face : {Face::kLeft, Face::kRight, Face::kBottom, Face::kTop, Face::kBack, Face::kFront}) {
        if (std::find(omitted.begin(), omitted.end(), face) != omitted.end()) continue;
        const FaceAxes& axes = kFaceAxes[static_cast<int>(face)];
        // A size of {2, 4, 6} makes the left face 6 wide and 4 high, with its centre 1 to the
        // left. Only `right` needs abs, since no `up` in the table is negative.
        const Vec2 face_size{glm::dot(glm::abs(axes.right), size), glm::dot(axes.up, size)};
        Plate(center + glm::cross(axes.up, axes.right) * size / 2, face_size, face);
    }
    return *this;
}

MeshBuilder& MeshBuilder::BoxBetween(const Vec3& corner, const Vec3& opposite, std::initializer_list<Face> omitted) {
    return Box((corner + opposite) / 2, glm::abs(opposite - corner), omitted);
}

MeshBuilder& MeshBuilder::Append(const MeshData& mesh) {
    // Taken before the copy, as the source's indices count from its own first vertex. `mesh` must
    // not be this builder's own data, which grows during the loop. Its section starts are not
    // copied: everything lands in the current section.
    const auto first = static_cast<std::uint32_t>(VertexCount());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = Placed(vertex.position);
        vertex.normal = Normalized(pen_.normal_transform * Vec3(vertex.normal));
        mesh_.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::NextSection() {
    // Counts indices, not triangles: after two triangles the next section starts at 6.
    mesh_.section_starts.push_back(static_cast<std::uint32_t>(mesh_.indices.size()));
    return *this;
}

MeshBuilder& MeshBuilder::Edit(std::size_t first, const std::function<void(Vertex&)>& edit) {
    // `edit` must not add vertices to this builder, as that could move the storage the span looks
    // at.
    for (Vertex& vertex : std::span(mesh_.vertices).subspan(first)) edit(vertex);
    return *this;
}

MeshBuilder& MeshBuilder::ShadeByHeight(std::size_t first, double low_y, double low, double high_y, double high) {
    // Heights are compared after the transform. With 0.5 at y = 0 and 1 at y = 2, a vertex at y =
    // 1 is multiplied by 0.75.
    return Edit(first, [=](Vertex& vertex) {
        vertex.color =
            Pack(Unpack(vertex.color).Shaded(Lerp(low, high, InverseLerp(low_y, high_y, vertex.position.y))));
    });
}

// Saved pens stay too, so this may be called inside a Scope. Earlier marks from VertexCount no
// longer apply.
MeshData MeshBuilder::Take() { return std::exchange(mesh_, {}); }

}  // namespace fw
