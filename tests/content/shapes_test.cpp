/*
 * Checks solids by their signed volume, and a canvas by single pixels. Each solid is built through
 * one shared MeshBuilder, doubled by its mirror image and compared with a volume worked out by
 * hand, so a hole or a face wound the wrong way shows up as a wrong sum.
 */
#include <gtest/gtest.h>

#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "engine/core/error.h"

namespace fw {
namespace {

// Right only for a hull without gaps whose triangles all face outwards.
double VolumeOf(const MeshData& mesh) {
    // Each triangle adds the signed volume of the tetrahedron it spans with the origin. Parts
    // outside the hull cancel out, so the hull may stand anywhere.
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& first = mesh.vertices[mesh.indices[i]];
        const Vec3 a = first.position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GE(glm::dot(glm::cross(b - a, c - a), Vec3(first.normal)), -1e-6) << "a normal points inwards";
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline drum{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    MeshBuilder mesh;
    const struct {
        const char* name;
        std::function<void()> build;
        double volume;
    } cases[] = {
        {"box",
         [&] {
             mesh.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [&] {
             mesh.BevelledBox({}, {1, 2, 3}, 0.02);
         },
         6},
        {"cone",
         [&] {
             mesh.Cone({}, {0, 3, 0}, 1, 0, 64);
         },
         kPi},
        {"sphere", [&] { mesh.Sphere({}, 1, 64); }, 4 * kPi / 3},
        {"tube",
         [&] {
             // The bend of radius 2 takes 2 off both legs of 9 and adds a quarter circle of length
             // pi, so the centre line is 7 + 7 + pi long, times a section of pi.
             mesh.Tube(RoundedPath({{0, 0, 0}, {0, 9, 0}, {9, 9, 0}}, 2, 8), 1, 64);
         },
         (14 + kPi) * kPi},
        {"lathe x", [&] { mesh.Lathe(drum, 64, Axis::kX); }, kTau},
        {"lathe z", [&] { mesh.Lathe(drum, 64, Axis::kZ); }, kTau},
        {"concave extrusion", [&] { mesh.Extrude(ell, Axis::kY, 0, 2); }, 6},
        {"backward extrusion", [&] { mesh.Extrude(Rounded(ell, 0.05), Axis::kX, 2, 0, 0.02); }, 6},
    };
    // Away from the origin the solid and its mirror image lie apart.
    mesh.Move({5, 6, 7});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A mirrored half that kept its old winding would count as negative and bring the sum near
        // 0 instead of twice the volume. Take must also leave the builder empty, or the next case
        // would include this one.
        EXPECT_NEAR(VolumeOf(mesh.Mirrored(c.build).Take()), 2 * c.volume, 0.02 * c.volume);
    }
}

TEST(Canvas, DrawsShapesAndIconsWithStraightAlpha) {
    Canvas canvas(64, 32);
    canvas.Rect({0, 0}, {8, 8}).Fill(Color(1, 0, 0, 0.5)).Icon("circle", {48, 16}, 24).Fill(Color(0, 1, 0));
    const Image image = canvas.ToImage();
    // Half alpha is 127.5 of 255 and rounds up to 128, while red stays at 255 because it is not
    // multiplied by alpha.
    EXPECT_EQ(image.At(4, 4), (Color32{255, 0, 0, 128}));
    // The first pixel past the rectangle is fully clear yet still red.
    EXPECT_EQ(image.At(8, 4), (Color32{255, 0, 0, 0}));
    EXPECT_EQ(image.At(48, 16), (Color32{0, 255, 0, 255}));
    EXPECT_THROW(canvas.Icon("no_such_icon", {}, 24), Error);
}

}  // namespace
}  // namespace fw
