// The map of the HUD and of the pause screen, drawn from the same plan as the world.
#include "content/world/gameplay_world.h"
#include "content/world/ground_mesh.h"
#include "content/world/map_signs.h"
#include "content/world/palette.h"
#include "content/world/plan/europe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "game/layers.h"

namespace fw {
namespace {

constexpr double kMapHeight = 985;
constexpr double kSignHeight = 997;  // over the route
// Each is drawn half a metre over the one before.
enum Sheet { kSeaSheet, kLandSheet, kTownSheet, kBlockSheet, kTrunkSheet, kPlotSheet, kRoadSheet, kNameSheet };

constexpr Color kSea = Color::Hex(0x0e1c2b);
constexpr Color kLand = Color::Hex(0x2a3a3d);
constexpr Color kHighland = Color::Hex(0x4d5a60);
constexpr Color kWinterLand = Color::Hex(0x3d4d5a);
constexpr Color kTown = Color::Hex(0x323f48);
constexpr Color kBlock = Color::Hex(0x3b4957);
constexpr Color kPark = Color::Hex(0x2f5545);
constexpr Color kPlot = Color::Hex(0x56657a);
constexpr Color kStreet = Color::Hex(0x93a1b3);
constexpr Color kMotorway = Color::Hex(0xc3cdd9);
constexpr Color kTrunk = Color::Hex(0x66768a);
constexpr Color kFerryLine = Color::Hex(0x5ab0ff);

constexpr double kStreetWidth = 14;
constexpr double kMotorwayWidth = 22;
constexpr double kTrunkWidth = 64;
constexpr double kNameShareOfView = 0.045;  // of half its height
constexpr double kTallestName = 250;
constexpr int kTileCells = 80;  // of the terrain's raster

// The sheets are flat and lie one above another, so height alone decides what covers what: the sea
// is at 985, roads at 988 and names at 988.5.
Vec3 On(Sheet sheet, const Vec2& at) { return AtHeight(at, kMapHeight + 0.5 * static_cast<int>(sheet)); }

// Thins a line while keeping both ends, so that roads still reach their junctions. With 11 points
// and a stride of 3 it takes 0, 3, 6, 9 and then 10; the loop stops before the last point, so that
// is never added twice. There must be at least one point.
std::vector<Vec3> On(Sheet sheet, const std::vector<Vec3>& points, std::size_t stride = 1) {
    std::vector<Vec3> flat;
    for (std::size_t i = 0; i + 1 < points.size(); i += stride) flat.push_back(On(sheet, OnMap(points[i])));
    flat.push_back(On(sheet, OnMap(points.back())));
    return flat;
}

void Fill(GroundMesh& mesh, Sheet sheet, const Footprint& area, const Color& color) {
    mesh.Rectangle({On(sheet, OnMap(area.centre.position)), area.centre.rotation}, -area.half_size, area.half_size,
                   color);
}

// Moves the data out of the mesh, which must not be drawn into afterwards. An empty mesh makes no
// object, so tiles of open sea cost nothing.
void Show(Object& root, int layer, GroundMesh& mesh, const std::shared_ptr<Material>& material) {
    if (mesh.IsEmpty()) return;
    Object& object = root.AddChild("sheet");
    object.SetLayer(layer);
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh.data)), material).casts_shadows = false;
}

// A texel for each point of the terrain's raster: lighter where it is high, and lit from the north-west.
std::shared_ptr<Material> LandMaterial(const Terrain& terrain) {
    constexpr double kWinterFade = 900;
    constexpr int kEdgeFade = 60;  // texels over which the known world ends
    Image image(kRasterSize.x, kRasterSize.y);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Vec2 at = Raster<float>::PlaceOf({x, y});
            // The second map coordinate runs north, so the colour turns wintry over 1800 m centred
            // on the winter line.
            Color color = Lerp(kLand, kWinterLand, SmoothStep(-kWinterFade, kWinterFade, at.y - palette::kWinterLine));
            if (terrain.Relief(at) > 0) {
                const double height = terrain.NaturalHeight(at);
                // Compares the height with that of the point one step west and one north. Ground
                // that rises away from there faces the light and comes out up to 16% brighter;
                // ground that falls away comes out as much darker.
                const double slope =
                    (height - terrain.NaturalHeight(at + Vec2{-kRasterStep, kRasterStep})) / kRasterStep;
                color = Lerp(color, kHighland, (height - 40) / 400).Shaded(1 + 0.16 * Clamp(slope, -1, 1));
            }
            // The outermost texels are pure sea, those 30 in are an even mix, and from 60 on the
            // land has its full colour.
            const int from_edge = std::min({x, y, image.width - 1 - x, image.height - 1 - y});
            image.At(x, y) = Pack(Lerp(kSea, color, SmoothStep(0, kEdgeFade, from_edge)));
        }
    // The mesh's own coordinates are a position divided by kTextureSize. The scale cancels that
    // and divides by the map's size instead, and the offset moves the origin to the south-west
    // corner. The half step makes a raster point fall on the middle of its texel and not on its
    // edge.
    const Vec2 size = Vec2(kRasterSize) * kRasterStep;
    return MakeMaterial({.shader = Shader::kUnlit,
                         .texture = std::make_shared<Texture>(std::move(image), TextureWrap::kClamp),
                         .uv_scale = GroundMesh::kTextureSize / size,
                         .uv_offset = (kRasterStep / 2 - kMapSouthWest) / size});
}

// The dry part of a cell that the shore runs through.
void AddShoreCell(GroundMesh& mesh, const Raster<float>& inland, const Vec2i& cell) {
    // Goes once round the cell, the first corner repeated to close the ring. Each dry corner is
    // kept, and a point is added on each side where dry turns to wet, which gives the outline of
    // the dry part in order.
    constexpr Vec2i kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::uint32_t first = mesh.data.vertices.size();
    for (std::size_t i = 0; i + 1 < std::size(kCorners); ++i) {
        const Vec2i a = cell + kCorners[i];
        const Vec2i b = cell + kCorners[i + 1];
        if (inland[a] > 0) mesh.AddVertex(On(kLandSheet, inland.PlaceOf(a)), kWhite);
        // A value of exactly 0 counts as wet, here as in AddLandTile. When the signs differ, the
        // shore is where the value would reach 0: from 3 to -1 that is three quarters of the way
        // along.
        if ((inland[a] > 0) == (inland[b] > 0)) continue;
        mesh.AddVertex(On(kLandSheet, Lerp(inland.PlaceOf(a), inland.PlaceOf(b), InverseLerp(inland[a], inland[b], 0))),
                       kWhite);
    }
    // A fan of triangles from the first point. A wholly wet cell has added no points and gets
    // none; two dry corners facing each other are joined across the middle.
    for (std::uint32_t i = first + 1; i + 1 < mesh.data.vertices.size(); ++i)
        mesh.data.indices.insert(mesh.data.indices.end(), {first, i, i + 1});
}

void AddLandTile(GroundMesh& mesh, const Raster<float>& inland, const Vec2i& low) {
    // A cell needs the raster point beyond it, so the last row and column of points start no
    // cells.
    const Vec2i high = glm::min(low + kTileCells, kRasterSize - 1);
    const auto is_dry = [&](int x, int y) {
        return std::min({inland[{x, y}], inland[{x + 1, y}], inland[{x, y + 1}], inland[{x + 1, y + 1}]}) > 0;
    };
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            // A run of wholly dry cells becomes a single rectangle, which keeps inland tiles
            // small. The run ends at a cell with a wet corner or at the tile's edge; in the first
            // case that cell is clipped to its shore, and the outer loop then steps past it.
            const int first_dry = x;
            while (x < high.x && is_dry(x, y)) ++x;
            if (x > first_dry)
                mesh.Rectangle({On(kLandSheet, Vec2{})}, inland.PlaceOf({first_dry, y}), inland.PlaceOf({x, y + 1}),
                               kWhite);
            if (x < high.x) AddShoreCell(mesh, inland, {x, y});
        }
}

// One texture spans the whole map, so the tiles share a material and their vertices stay white to
// leave its colours as they are.
void AddLand(Object& root, const Terrain& terrain) {
    const std::shared_ptr<Material> material = LandMaterial(terrain);
    for (int y = 0; y < kRasterSize.y; y += kTileCells)
        for (int x = 0; x < kRasterSize.x; x += kTileCells) {
            GroundMesh mesh({});
            AddLandTile(mesh, terrain.InlandRaster(), {x, y});
            Show(root, kLayerMap, mesh, material);
        }
}

// Plots lie one sheet below the roads, so it doesn't matter that they are filled after the line is
// drawn.
void DrawRoad(GroundMesh& mesh, const Road& road) {
    constexpr std::size_t kStride = 3;
    mesh.Line(Path(On(kRoadSheet, road.centre.Points(), kStride)), road.is_motorway ? kMotorwayWidth : kStreetWidth,
              road.is_motorway ? kMotorway : kStreet, road.is_motorway ? 0.2 : 0);
    for (const Plot& plot : road.plots) Fill(mesh, kPlotSheet, road.FootprintOf(plot), kPlot);
}

void DrawCity(GroundMesh& mesh, const Europe& europe, const CityPlan& city) {
    Fill(mesh, kTownSheet, city.limits, kTown);
    for (const Block& block : city.blocks)
        mesh.Patch(On(kBlockSheet, block.outline.Points(), 2), block.is_park ? kPark : kBlock);
    for (const int street : city.streets) DrawRoad(mesh, europe.roads[street]);
    for (const int id : city.nodes) {
        const Node& node = europe.nodes[id];
        Path outline;
        // Testing before the decrement lets the loop reach arm 0 without the unsigned index
        // wrapping round inside it. Corners are taken at half the drawn width, 7 m, so that the
        // patch meets the edges of the streets.
        for (std::size_t arm = node.arms.size(); arm-- > 0;) outline.Append(node.Corner(arm, kStreetWidth / 2));
        mesh.Patch(On(kRoadSheet, outline.Points()), kStreet);
    }
}

void DrawFerry(GroundMesh& mesh, const Europe& europe) {
    constexpr int kDashes = 9;
    const Vec2 from = OnMap(europe.ports[kLondonPort].check_in.position);
    const Vec2 to = OnMap(europe.ports[kFrancePort].check_in.position);
    for (const Port& port : europe.ports) Fill(mesh, kPlotSheet, port.Apron(), kPlot);
    // Measures the crossing in dashes, from 0 at London to 9 at France. Each dash fills 0.6 of its
    // share, from 0.2 to 0.8, which leaves gaps of 0.4 between them.
    const auto at = [&](double dashes) { return On(kRoadSheet, Lerp(from, to, dashes / kDashes)); };
    for (int dash = 0; dash < kDashes; ++dash)
        mesh.Line(Path({at(dash + 0.2), at(dash + 0.8)}), kStreetWidth, kFerryLine);
}

void AddRoads(Object& root, const Europe& europe) {
    constexpr double kOceanHalfSize = 60000;
    constexpr std::size_t kTrunkStride = 8;
    const std::shared_ptr<Material> material = MakeMaterial({.shader = Shader::kUnlit});
    GroundMesh sea({});
    Fill(sea, kSeaSheet, {{}, Vec2{kOceanHalfSize}}, kSea);
    DrawFerry(sea, europe);
    Show(root, kLayerMap, sea, material);
    for (const CityPlan& city : europe.cities) {
        GroundMesh mesh({});
        DrawCity(mesh, europe, city);
        Show(root, kLayerMap, mesh, material);
    }
    GroundMesh trunks({});
    for (const Road& road : europe.roads) {
        // Streets have been drawn with their cities.
        if (!road.is_motorway) continue;
        GroundMesh mesh({});
        DrawRoad(mesh, road);
        Show(root, kLayerMap, mesh, material);
        // The wide trunk lines go to the overview layer, so that only cameras showing that layer
        // see them. They lie below the road sheet, and a motorway's narrower line stays visible on
        // top.
        trunks.Line(Path(On(kTrunkSheet, road.centre.Points(), kTrunkStride)), kTrunkWidth, kTrunk);
    }
    Show(root, kLayerMapOverview, trunks, material);
}

// Keeps the names the same size on the screen as the big map zooms.
class CityNames : public Component {
    // Runs late in the frame and reads each live overview camera's size. A size of 2000 gives
    // names of 90, and from about 5556 on they stay at 250. With several such cameras the last one
    // decides.
    void OnLateFrame() override {
        for (const Camera* camera : Camera::AllLive()) {
            if (!camera->orthographic || !(camera->culling_mask & LayerBit(kLayerMapOverview))) continue;
            const double height = std::min(kTallestName, camera->orthographic_size * kNameShareOfView);
            // The children are the anchors made in AddNames, and they are all rescaled, so nothing
            // else should be put under this object.
            for (Object* name : Owner().Children()) name->SetLocalScale(Vec3{height});
        }
    }
};

void AddNames(Object& root, const Europe& europe) {
    Object& names = root.AddChild("names");
    names.SetLayer(kLayerMapOverview);
    names.Add<CityNames>();
    for (const CityPlan& city : europe.cities) {
        const Vec2 north_edge = city.at + Vec2{0, city.limits.half_size.y};
        Object& anchor = names.AddChild("name", On(kNameSheet, north_edge), Euler(90, 0, 0));
        // The anchor is tipped to lie flat, so its up points north and the text sits beyond the
        // city's edge. The text is 1 high and the offset is in the anchor's units, so scaling the
        // anchor scales both and the gap stays in proportion.
        anchor.AddChild("text", kUp * 0.8).Add<TextMesh>(TextMesh::Style{.height = 1, .glows = true}, city.name);
    }
}

}  // namespace

void AddFlatMap() {
    // The root is made even when nothing is drawn, so that it can be found by name in either case.
    Object& root = NewObject("FlatMap");
    if (!IsDrawing()) return;
    const Europe& europe = TheEurope();
    AddLand(root, europe.terrain);
    AddRoads(root, europe);
    AddMapSigns(root, europe.graph, kSignHeight);
    AddNames(root, europe);
}

}  // namespace fw
