/*
 * Cuts and reshapes hulls made from a few cross-sections, and judges the results by facet areas
 * and normals. The area helpers turn facets into vectors, so that cut pieces can be summed and
 * compared with the whole shell.
 */
#include "content/vehicles/parts/shell.h"

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/parts/hulls.h"
#include "engine/core/error.h"

namespace fw {
namespace {

Shell Cab() { return UprightHull({{0, 1.2, 1, -1, 0.3, 0.1, 0.1}, {2, 1.1, 0.8, -1, 0.3, 0.1, 0.1}}, 2.2, 0.15); }

Vec3 AreaOf(const Shell::Facet& facet) {
    Ring corners;
    for (const ShellPoint& point : facet) corners.push_back(point.position);
    return AreaNormal(corners) / 2;
}

Vec3 AreaOf(const Shell& shell) {
    // Absolute values keep opposite sides from cancelling; the plain sum over a closed shell would
    // be zero.
    Vec3 area{};
    for (const Shell::Facet& facet : shell.Facets()) area += glm::abs(AreaOf(facet));
    return area;
}

TEST(Shell, AWindowRoundACornerTakesExactlyItsOutlineFromTheSideThatItFaces) {
    const Shell cab = Cab();
    const Zone window = Zone::FromFront(OutlineBetween({0.4, 0.5}, {1.1, 1.5}));
    // Seen from the front the outline is 0.7 wide and 1 high, so the area facing z is 0.7 however
    // the surface slopes or bends.
    EXPECT_NEAR(AreaOf(cab.Within(window)).z, 0.7, 1e-4);
    EXPECT_LT(glm::distance(AreaOf(cab.Within(window)) + AreaOf(cab.Without(window)), AreaOf(cab)), 1e-4);
}

TEST(Shell, EveryFacetIsWoundTheWayItsNormalsPoint) {
    const Zone panel = Zone::FromFront(Rounded(OutlineBetween({0.2, 0.5}, {1.05, 1.5}), 0.1));
    const Shell bonnet = LyingHull({{2, 0.6, 0, 1, 0.2}, {0, 0.8, 0, 1.2, 0.2}}, 0.2);
    for (const Shell& shell :
         {Cab(), Cab().InsideOut(), Cab().Raised(panel, 0.02), Cab().Reveal(panel, 0.05), bonnet}) {
        ASSERT_FALSE(shell.Facets().empty());
        // The strict comparison also fails a facet without area.
        for (const Shell::Facet& facet : shell.Facets()) EXPECT_GT(glm::dot(AreaOf(facet), facet[0].normal), 0);
    }
}

TEST(Shell, APlaceOffTheBodyworkIsAnError) {
    // Height 1 is halfway between the two sections, whose fronts are at 1 and 0.8, hence 0.9.
    EXPECT_NEAR(Cab().FrontAt({0, 1}).position.z, 0.9, 0.002);
    EXPECT_THROW(Cab().FrontAt({1.5, 1}), Error);
}

}  // namespace
}  // namespace fw
