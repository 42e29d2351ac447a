/*
 * Turns the plan of Europe into the objects that gameplay looks up: a marker for each city with
 * its zone and companies, and a landing at each ferry port. AddCitiesAndCompanies walks the
 * cities, AddCityMarker fills in one of them, and AddCompany hangs a company and its points
 * beneath that marker.
 */
#include "content/world/gameplay_world.h"

#include "content/scenery/model.h"
#include "content/world/plan/europe.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/profile/company.h"
#include "game/world/map.h"

namespace fw {
namespace {

constexpr double kZoneHeight = 20;
constexpr double kCityZoneMargin = 20;  // beyond the hedge
// In the frame of the bay: it covers the whole open side of the yard.
constexpr Vec3 kAutoParkSize{38, kZoneHeight, 84};
// Along the bay's own forward axis the box reaches from -56 to 28, and it stands on the ground,
// its centre being half its height up.
constexpr Vec3 kAutoParkCentre{0, kZoneHeight / 2, -14};

Object& AddAt(Object& parent, std::string name, const Pose& pose) {
    Object& child = parent.AddChild(std::move(name));
    child.SetPose(pose);
    return child;
}

Company& AddCompany(Object& marker, const Yard& yard, const Pose& warehouse_point) {
    Object& object = AddAt(marker, std::string(Company::NameOf(yard.company_name_id)), warehouse_point);
    Company& company = object.Add<Company>();
    company.id = yard.company;
    company.company_name_id = yard.company_name_id;
    // The marker must already have its City, so AddCityMarker adds that before the first company.
    company.current_city = marker.Require<City>();
    company.trailer_spawn = AddAt(object, "trailer_spawn", yard.trailer_spot);
    company.unload_point = AddAt(object, "unload_point", yard.bay);
    company.minimap_unload = AddAt(object, "minimap_unload", yard.bay);
    // The centre is given in the bay's frame, taken to the world by the bay's pose, and then into
    // the company's frame, where the collider needs it.
    MakeZone(object, "auto_park", kAutoParkSize)
        .Require<BoxCollider>()
        .SetCenter(object.InverseTransformPoint(yard.bay * kAutoParkCentre));
    return company;
}

void AddCityMarker(Object& parent, const CityPlan& plan, const RoadGraph& graph) {
    Object& marker = AddAt(parent, plan.name, plan.start);
    Map& map = marker.Add<Map>();
    map.id = std::to_string(plan.id);
    map.init_spawn = marker.AddChild("init_spawn");
    // The margin is added before doubling, so it applies on each side: a half size of 500 gives a
    // zone 1040 wide.
    MakeZone(AddAt(marker, "switch_map", plan.limits.centre), "switch_map",
             AtHeight(2 * (plan.limits.half_size + kCityZoneMargin), kZoneHeight));

    City& city = marker.Add<City>();
    city.id = plan.id;
    city.near_cities_dist_1 = plan.near_ring;
    city.near_cities_dist_2 = plan.second_ring;
    // A company's place in the list of names is also its number within the city, by which its yard
    // is found.
    for (int company = 0; company < std::ssize(plan.company_names); ++company) {
        const Yard& yard = graph.YardOf(plan.id, company);
        city.companies.emplace_back(AddCompany(marker, yard, graph.sites[yard.site].stop));
    }
}

}  // namespace

void AddCitiesAndCompanies() {
    Object& root = NewObject("Cities_Companies");
    for (const CityPlan& city : TheEurope().cities) AddCityMarker(root, city, TheEurope().graph);
}

void AddFerryLandings() {
    NewObject("ferrypoint_london", TheEurope().ports[kLondonPort].landing);
    NewObject("ferrypoint_france", TheEurope().ports[kFrancePort].landing);
}

}  // namespace fw
