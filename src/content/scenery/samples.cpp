/*
 * Sets out scenery pieces side by side and registers each group as an object of its own.
 * RegisterSample wraps a drawing function in an object that gets its model through AttachModel.
 * The trees go round it, since they need the foliage material rather than the one AttachModel
 * applies.
 */
#include "content/scenery/samples.h"

#include "content/scenery/buildings.h"
#include "content/scenery/model.h"
#include "content/scenery/signs.h"
#include "content/scenery/street_furniture.h"
#include "content/scenery/trees.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/profile/city.h"

namespace fw {
namespace {

void AddStreet(Model& model, CityId city) {
    for (int i = 0; i < 3; ++i) {
        const auto placed = model.At(kRight * (20.0 * (i - 1)));
        // Three fronts 20 m wide stand 20 m apart, so they touch, with 4, 5 and 4 storeys. The
        // seeds never overlap between cities: city 2 uses 6, 7 and 8.
        AddBuilding(
            model,
            {.city_id = city, .width = 20, .storeys = 4 + i % 2, .seed = static_cast<std::uint64_t>(city * 3 + i)});
    }
}

void AddSigns(Model& model) {
    constexpr Signposted kDestinations[] = {{8, SignArrow::kLeft}, {14, SignArrow::kAhead}, {19, SignArrow::kRight}};
    AddDirectionSign(model, kDestinations);
    AddTownSign(model.Move(kRight * 5), 0);
    AddSpeedLimitSign(model.Move(kRight * 3), 80);
    for (const Notice notice : {Notice::kWeighbridge, Notice::kLevelCrossing})
        AddNoticeSign(model.Move(kRight * 2), notice);
}

void AddFurniture(Model& model) {
    // The functions in such a list must share one signature. Each Move carries on from the last,
    // which is what spreads the pieces out.
    for (const auto add : {AddGuardRail, AddFieldFence, AddYardFence, AddHedge})
        add(model.Move(kForward * 3), {-12, 0, 0}, {-4, 0, 0});
    AddBillboard(model, 1);
    for (const auto add : {AddStreetLamp, AddBusShelter, AddMarkerPost}) add(model.Move(kForward * -3));
    AddParkedCar(model.Move(kRight * 4), 2);
}

void BuildTrees(Object& root) {
    for (int i = 0; i < kTreeKindCount; ++i) {
        const auto kind = static_cast<TreeKind>(i);
        root.AddChild("near", {8 * i, 0, 0})
            .Add<MeshRenderer>(std::make_shared<Mesh>(TreeMesh(kind)), FoliageMaterial());
        // Half a step aside and 30 m back, so each distant tree shows between the near ones.
        root.AddChild("distant", {8 * i + 4, 0, 30})
            .Add<MeshRenderer>(std::make_shared<Mesh>(DistantTreeMesh(kind)), FoliageMaterial());
    }
}

void RegisterSample(std::string_view name, const std::function<void(Model&)>& add) {
    const std::string path = fmt::format("Scenery/{}", name);
    // Captured by value, because the builder runs after this function has returned. The path is
    // also the model's key, and its prefix keeps it apart from plain keys such as "fence".
    The<Art>().RegisterObject(path, [=](Object& root) { AttachModel(root, path, add); });
}

}  // namespace

void RegisterScenerySamples() {
    for (CityId city = 0; city < kCityCount; ++city)
        RegisterSample(CityName(city), [=](Model& model) { AddStreet(model, city); });
    RegisterSample("car", [](Model& model) { AddParkedCar(model, 3); });
    RegisterSample("signs", AddSigns);
    RegisterSample("furniture", AddFurniture);
    The<Art>().RegisterObject("Scenery/trees", BuildTrees);
}

}  // namespace fw
