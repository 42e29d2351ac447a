/*
 * Lays a flat badge on the map for each site of a known kind and rearranges the badges every late
 * frame for the cameras that show the map. A kind's index in the table ties everything together:
 * its cell in the shared texture, its mesh, its height above the map and its list of signs.
 * AddMapSigns fills those lists once; afterwards MapSigns alone moves, scales and hides the
 * badges.
 */
#include "content/world/map_signs.h"

#include "content/scenery/markers.h"
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/world/road_graph.h"

namespace fw {
namespace {

// The order of the rows is the order of stacking, later ones on top. A held_to of 0 means that the
// kind is never held, as no distance is below it, while INFINITY holds the nearest one from
// anywhere.
constexpr struct SignKind {
    SiteKind site;
    PointKind point;
    double size;     // against the others
    double held_to;  // metres up to which the nearest one is held at the minimap's edge
} kKinds[] = {
    {SiteKind::kWeighbridge, PointKind::kWeight, 1, 0},
    {SiteKind::kPolice, PointKind::kPolice, 1, 0},
    {SiteKind::kFerry, PointKind::kFerryToLondon, 1, 0},
    {SiteKind::kWash, PointKind::kWash, 1, 0},
    {SiteKind::kDiner, PointKind::kEat, 1, 0},
    {SiteKind::kMotel, PointKind::kSleep, 1, 800},
    {SiteKind::kService, PointKind::kService, 1, 800},
    {SiteKind::kFuel, PointKind::kFuel, 1, 800},
    {SiteKind::kYard, PointKind::kWarehouse, 1.3, INFINITY},  // the last lies on top
};
constexpr std::size_t kKindCount = std::size(kKinds);
constexpr double kLiftPerKind = 0.2;

// Shares of half the view's height.
constexpr double kSizeOnMinimap = 0.25;
constexpr double kSizeOnBigMap = 0.075;
constexpr double kHeldWithin = 0.8;

constexpr double kLargestSize = 130;  // metres; any more, and a city's badges would bury it

std::shared_ptr<Material> BadgesMaterial() {
    constexpr int kTexels = 64;
    // One strip with a square cell for each kind, 9 * 64 = 576 texels wide, so all the badges can
    // share a material.
    Canvas canvas(kTexels * kKindCount, kTexels);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const PointLook look = LookOf(kKinds[i].point);
        const Vec2 centre{kTexels * (i + 0.5), kTexels / 2};
        // The white disc is drawn first and the coloured one over it is smaller, which leaves a
        // white rim. Both stay inside the cell, so nothing spills into the next badge.
        canvas.Circle(centre, 0.47 * kTexels).Fill(kWhite).Circle(centre, 0.42 * kTexels).Fill(look.color.Shaded(0.8));
        canvas.Icon(look.icon, centre, 0.58 * kTexels).Fill(kWhite);
    }
    return MakeMaterial({.shader = Shader::kUnlit,
                         .texture = std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp),
                         .blend = Blend::kAlpha});
}

std::shared_ptr<Mesh> BadgeMesh(std::size_t kind) {
    // The cell of kind 2 runs from 2/9 to 3/9 of the strip. The division has to be done in
    // doubles, or it would come out as 0.
    const UvRect cell{{kind / double{kKindCount}, 0}, {(kind + 1.0) / kKindCount, 1}};
    return std::make_shared<Mesh>(MeshBuilder().Uv(cell).Plate({}, Vec2{kKinds[kind].size}, Face::kTop).Take());
}

// Moves a place straight towards the middle of a square view until it is inside.
Vec2 HeldInView(const Vec2& place, const Pose& view, double half_size) {
    // One factor scales the whole offset, so the badge keeps its true direction. An offset of 300
    // to the right and 100 forward with a half size of 150 is halved to 150 and 50. A place
    // already inside is left alone, and so is any place when the half size is INFINITY; at the
    // very middle the division gives infinity and the factor stays 1.
    const Vec2 from_middle = place - OnMap(view.position);
    const double reach = std::max(std::abs(glm::dot(from_middle, OnMap(view.rotation * kRight))),
                                  std::abs(glm::dot(from_middle, OnMap(view.rotation * kForward))));
    return OnMap(view.position) + from_middle * std::min(1.0, half_size / reach);
}

class MapSigns : public Component {
public:
    struct Sign {
        Object* badge;
        Vec3 place;
    };
    std::array<std::vector<Sign>, kKindCount> signs;

private:
    void OnLateFrame() override {
        for (const Camera* camera : Camera::AllLive())
            if (camera->orthographic && camera->culling_mask & LayerBit(kLayerMap)) ArrangeFor(*camera);
    }

    void ArrangeFor(const Camera& camera) const {
        const bool is_big_map = camera.culling_mask & LayerBit(kLayerMapOverview);
        const double half_view = camera.orthographic_size;
        // The size follows the zoom until the cap takes over, at a half view of 520 m on the
        // minimap and about 1733 m on the big map.
        const double size = std::min(kLargestSize, half_view * (is_big_map ? kSizeOnBigMap : kSizeOnMinimap));
        // The heading comes from the camera's up vector, because a camera that looks straight down
        // has no heading in its forward one. Badges turned to it stand upright on the screen.
        const Pose view{camera.Owner().Position(), Yaw(HeadingOf(camera.Owner().Up()))};
        const auto distance = [&](const Sign& sign) { return glm::distance(OnMap(sign.place), OnMap(view.position)); };
        const MainGameplay* main = MainGameplay::Find();
        // Places are held at the edge only on the minimap and only while no job is under way.
        const bool holds_nearest = !is_big_map && main && !main->current_job;

        for (std::size_t kind = 0; kind < kKindCount; ++kind) {
            const Sign& nearest = *std::ranges::min_element(signs[kind], {}, distance);
            for (const Sign& sign : signs[kind]) {
                // Compares addresses rather than distances, so two equally near signs do not both
                // get held.
                const bool is_held = holds_nearest && &sign == &nearest && distance(sign) < kKinds[kind].held_to;
                // The corner of a square view is about 1.41 half views from its middle; the rest
                // of the factor 2 leaves room for badges that reach in from outside.
                const bool is_shown = is_big_map || is_held || distance(sign) < 2 * half_view;
                sign.badge->SetActive(is_shown);
                if (!is_shown) continue;
                const Vec2 at = HeldInView(OnMap(sign.place), view, is_held ? kHeldWithin * half_view : INFINITY);
                sign.badge->SetPose({AtHeight(at, sign.place.y), view.rotation});
                sign.badge->SetLocalScale({size, 1, size});
            }
        }
    }
};

}  // namespace

void AddMapSigns(Object& map, const RoadGraph& graph, double height) {
    constexpr double kOffTheRoad = 14;
    Object& root = map.AddChild("signs");
    root.SetLayer(kLayerMap);
    MapSigns& arranger = root.Add<MapSigns>();
    const std::shared_ptr<Material> material = BadgesMaterial();
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        const std::shared_ptr<Mesh> mesh = BadgeMesh(kind);
        for (const Site& site : graph.sites) {
            if (site.kind != kKinds[kind].site) continue;
            // Yards are marked at the stop itself, other sites 14 m to its right.
            const Vec3 beside = site.stop * (kRight * (site.kind == SiteKind::kYard ? 0 : kOffTheRoad));
            Object& badge = root.AddChild("sign");
            badge.Add<MeshRenderer>(mesh, material).casts_shadows = false;
            // The site's own height is dropped, since the map is flat. The pointer stays good as
            // long as the badge remains a child of this root.
            arranger.signs[kind].push_back({&badge, AtHeight(OnMap(beside), height + kLiftPerKind * kind)});
        }
    }
}

}  // namespace fw
