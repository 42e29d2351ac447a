#pragma once

#include <functional>
#include <span>
#include <vector>

#include "content/shapes/finishes.h"
#include "content/shapes/outline.h"
#include "engine/render/mesh_data.h"

namespace fw {

// A part of a texture, from its top left to its bottom right.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    Vec2 At(const Vec2& fraction) const { return min + (max - min) * fraction; }
    UvRect Part(const Vec2& from, const Vec2& to) const { return {At(from), At(to)}; }
    UvRect FlippedX() const { return {{max.x, min.y}, {min.x, max.y}}; }
    // One texel for a whole surface.
    static UvRect Spot(const Vec2& uv) { return {uv, uv}; }
};

enum class Axis { kX, kY, kZ };
// -x, +x, -y, +y, -z, +z.
enum class Face { kLeft, kRight, kBottom, kTop, kBack, kFront };

struct LoftOptions {
    // Closed rings make a hull that faces outwards whichever way they run. An open sheet faces the viewer who sees
    // each ring run left to right and the rings follow one another upwards.
    bool closed = true;
    bool cap_start = true;
    bool cap_end = true;
    bool inside_out = false;
};

inline constexpr LoftOptions kNoCaps{.cap_start = false, .cap_end = false};
inline constexpr LoftOptions kOpenSheet{.closed = false};

// Builds a mesh shape by shape with a pen: the current colour, finish, texture rectangle, crease angle and transform.
// It shares nothing, so each thread may have its own.
//
//     mesh.Surface(kBlack, finish::kRubber).Mirrored([&] { mesh.Cylinder({0.9, 0.5, 0}, {1.2, 0.5, 0}, 0.5); });
class MeshBuilder {
public:
    // Puts the pen back as it was when the scope ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& builder) : builder_(builder) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { builder_.Pop(); }

    private:
        MeshBuilder& builder_;
    };

    // The pen.
    MeshBuilder& Colored(const Color& color);
    MeshBuilder& Finished(const Finish& finish);
    MeshBuilder& Surface(const Color& color, const Finish& finish) { return Colored(color).Finished(finish); }
    // Each quad, box face, polygon or loft stretches over this rectangle.
    MeshBuilder& Uv(const UvRect& rect);
    // Faces of one shape that meet at less than this are shaded as one curve. 0 is flat; it starts at 40.
    MeshBuilder& Crease(double degrees);
    MeshBuilder& Move(const Vec3& offset);
    MeshBuilder& Turn(const Quat& rotation);
    MeshBuilder& Scale(const Vec3& factors);
    MeshBuilder& Push();
    MeshBuilder& Pop();
    Scope Saved() { return Scope(Push()); }
    Scope At(const Pose& pose) { return Scope(Push().Move(pose.position).Turn(pose.rotation)); }
    Scope At(const Vec3& position, double yaw = 0) { return At(Pose{position, Yaw(yaw)}); }
    // Runs `build` twice: as it is, and reflected in x.
    MeshBuilder& Mirrored(const std::function<void()>& build);
    // Runs `build` `count` times, turned evenly about an axis.
    MeshBuilder& Around(const Vec3& axis, int count, const std::function<void()>& build);
    // Where the pen's transform puts a point.
    Vec3 Placed(const Vec3& local) const { return pen_.transform * glm::dvec4(local, 1); }

    // Flat shapes. Corners run clockwise seen from the front.
    MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    MeshBuilder& Quad(const Vec3& bottom_left, const Vec3& top_left, const Vec3& top_right, const Vec3& bottom_right);
    // A rectangle that looks towards `facing`, its texture upright. One that lies flat has its top towards +z.
    MeshBuilder& Plate(const Vec3& center, const Vec2& size, Face facing);
    MeshBuilder& Polygon(const Ring& corners);
    // The same, whichever way the corners run.
    MeshBuilder& Polygon(Ring corners, const Vec3& facing);
    MeshBuilder& Disc(const Vec3& center, const Vec3& facing, double radius, int sides = 12);

    // Solids.
    MeshBuilder& Box(const Vec3& center, const Vec3& size, std::initializer_list<Face> omitted = {});
    MeshBuilder& BoxBetween(const Vec3& corner, const Vec3& opposite, std::initializer_list<Face> omitted = {});
    // 44 triangles, whose edges catch the light as if rounded.
    MeshBuilder& BevelledBox(const Vec3& center, const Vec3& size, double bevel);
    // A bar of rectangular section (width, height) between two points.
    MeshBuilder& Beam(const Vec3& from, const Vec3& to, const Vec2& section, const LoftOptions& options = {});
    MeshBuilder& Cylinder(const Vec3& from, const Vec3& to, double radius, int sides = 12,
                          const LoftOptions& options = {});
    MeshBuilder& Cone(const Vec3& from, const Vec3& to, double from_radius, double to_radius, int sides = 12,
                      const LoftOptions& options = {});
    MeshBuilder& Sphere(const Vec3& center, double radius, int sides = 12);
    MeshBuilder& Ellipsoid(const Vec3& center, const Vec3& radii, int sides = 12);
    MeshBuilder& Tube(const Ring& path, double radius, int sides = 6, const LoftOptions& options = {});
    MeshBuilder& Sweep(const Outline& section, const Ring& path, const LoftOptions& options = {});
    // Turns a profile of (radius, distance along the axis) about an axis through the origin. Where the distance grows
    // the surface faces away from the axis; where the radius shrinks it faces along it. There are no caps.
    MeshBuilder& Lathe(const Outline& profile, int sides = 12, Axis axis = Axis::kY);
    // The outline is (z, y) along x, (x, z) along y and (x, y) along z. Both ends are chamfered by `bevel`.
    MeshBuilder& Extrude(const Outline& outline, Axis axis, double from, double to, double bevel = 0,
                         const LoftOptions& options = {});
    // Skins rings of equally many points. The texture's left to right runs along a ring, its bottom is the first ring.
    MeshBuilder& Loft(const std::vector<Ring>& rings, const LoftOptions& options = {});
    // Copies a mesh through the pen's transform. It keeps its own colours, finishes and texture.
    MeshBuilder& Append(const MeshData& mesh);

    // What follows is drawn with the next material.
    MeshBuilder& NextSection();
    // Marks where the next shape starts, for the two functions below.
    std::size_t VertexCount() const { return mesh_.vertices.size(); }
    // Changes the vertices from `first` on, as they stand after the transform: to project a texture, say.
    MeshBuilder& Edit(std::size_t first, const std::function<void(Vertex&)>& edit);
    // Multiplies the colours from `first` on by a factor that runs from `low` at `low_y` to `high` at `high_y`.
    MeshBuilder& ShadeByHeight(std::size_t first, double low_y, double low, double high_y, double high = 1);

    std::size_t TriangleCount() const { return mesh_.indices.size() / 3; }
    bool IsEmpty() const { return mesh_.indices.empty(); }
    const MeshData& Data() const { return mesh_; }
    // Hands the mesh over and starts an empty one with the same pen.
    MeshData Take();

private:
    struct Pen {
        Mat4 transform{1};
        glm::dmat3 normal_transform{1};
        bool reflects = false;
        Color32 color;
        Finish finish;
        UvRect uv;
        double crease_degrees = 40;
    };

    MeshBuilder& Transform(const Mat4& transform);
    // `uv` is a fraction of the pen's rectangle.
    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Skin(const std::vector<Ring>& rings, bool closed, bool flipped);

    MeshData mesh_;
    Pen pen_;
    std::vector<Pen> saved_pens_;
};

// Twice the area of a flat loop, along the direction from which it looks clockwise.
Vec3 AreaNormal(const Ring& ring);

}  // namespace fw
