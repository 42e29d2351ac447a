// Ten minutes in each region, behind a target that tours its towns and motorways.
#include <map>

#include "../gameplay/game_fixture.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/world/regions.h"
#include "game/world/road_graph.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/front_sensor.h"
#include "game/world/traffic/semafor.h"
#include "game/world/traffic/traffic_area.h"
#include "game/world/traffic/tram.h"

namespace fw {
namespace {

std::string Whereabouts(const Object& vehicle) {
    return fmt::format("{} at {:.0f}, {:.0f} after {:.0f} s", vehicle.name, vehicle.Position().x, vehicle.Position().z,
                       Now());
}

// Any contact reported to the object it sits on fails the test, whatever was touched. On a tram
// only the front section carries one.
class CrashWitness : public Component {
public:
    void OnContact(const Contact& contact) override {
        ADD_FAILURE() << Whereabouts(Owner()) << " hits " << contact.other.Owner().Path();
    }
};

// On a front sensor, which leaves a stop line as the bumper crosses it.
class RedLightCamera : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Nothing clears the light on leaving it, so the one met last is still known when the stop
        // line is crossed.
        if (const auto* light = other.Owner().Get<SemaforPart>()) light_ = light;
    }
    void OnTriggerExit(Collider& other) override {
        constexpr double kTooLateToStop = 3;  // seconds
        // Only objects tagged kLightOff count as stop lines, and a negative dot product rules out
        // those that face against the sensor.
        if (other.Owner().tag != tag::kLightOff || glm::dot(other.Owner().Forward(), Owner().Forward()) < 0) return;
        EXPECT_LT(SecondsSince(last_on_), kTooLateToStop) << Whereabouts(*Owner().Parent()) << " runs a red light";
    }

private:
    void OnFrame() override {
        if (light_ && light_->isOn) last_on_ = Now();
    }

    const SemaforPart* light_ = nullptr;
    // Minus infinity makes a line crossed before any light was seen on fail the check. With a
    // light last on at 100 s, crossing at 102 s passes and at 103 s fails.
    double last_on_ = -INFINITY;
};

void Watch(Object& vehicle, const FrontSensor& sensor) {
    // The examiners call this every second for the same vehicles, so the witness also marks a
    // vehicle as already fitted. Without the check, components and their reports would pile up.
    if (vehicle.Get<CrashWitness>()) return;
    vehicle.Add<CrashWitness>();
    sensor.Owner().Add<RedLightCamera>();
}

class TrafficTour : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Through the yards of the region's towns, without leaving it.
    Path Tour(int region) const {
        std::vector<LanePoint> stops;
        for (const Yard& yard : graph_.yards)
            if (graph_.sites[yard.site].region == region && yard.company < 2) stops.push_back({yard.bay_lane});
        Path tour;
        // Legs join neighbouring stops in the order of graph_.yards. One that touches another
        // region or a ferry is left out whole, so the tour can have gaps. Each pair must have a
        // route, since the result is dereferenced at once.
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const Route route = *graph_.FindRoute(stops[i - 1], stops[i]);
            const auto is_abroad = [&](int lane) {
                return graph_.lanes[lane].region != region || graph_.lanes[lane].kind == LaneKind::kFerry;
            };
            if (std::ranges::none_of(route.lanes, is_abroad)) tour.Append(graph_.Trace(route));
        }
        return tour;
    }

    double OffLane(const Vec3& place) const {
        double least = INFINITY;
        for (const Lane& lane : graph_.lanes) {
            const Bounds& extent = lane.path.Extent();
            // A place outside the box widened by 5 is further than that from the lane, well beyond
            // the 1.2 allowed, so skipping it cannot change the verdict. With no lane near, the
            // result stays infinite and the caller's check fails.
            if (lane.kind == LaneKind::kSite || !Bounds{extent.min - 5.0, extent.max + 5.0}.Contains(place)) continue;
            least = std::min(least, glm::distance(lane.path.At(lane.path.Nearest(place)), place));
        }
        return least;
    }

    // Returns how many are on the road.
    int ExamineVehicles() {
        int out = 0;
        for (Object* pooled : RequireObject("trafficPool").Children()) {
            const auto* vehicle = pooled->Get<AI_Vehicle>();
            if (!vehicle || !pooled->IsActive()) continue;
            ++out;
            Watch(*pooled, *vehicle->front_trigger);
            EXPECT_LT(OffLane(pooled->Position()), 1.2) << Whereabouts(*pooled);
            // This is 1 for an upright vehicle; 0.95 allows a tilt of about 18 degrees.
            EXPECT_GT(pooled->Up().y, 0.95) << Whereabouts(*pooled);
            EXPECT_LT(vehicle->SecondsStanding(), 60) << Whereabouts(*pooled);
        }
        return out;
    }

    void ExamineTrams() {
        for (const Tram* tram : trams_) {
            Object& nose = *tram->sections.front();
            Watch(nose, *tram->front_trigger);
            // The first sight of a tram counts as movement, which gives one that starts at a stand
            // the full 60 seconds.
            if (tram->Speed() > 1 || !tram_moved_at_.contains(tram)) tram_moved_at_[tram] = Now();
            EXPECT_LT(SecondsSince(tram_moved_at_[tram]), 60) << Whereabouts(nose);
        }
    }

    std::vector<Tram*> trams_;
    std::map<const Tram*, double> tram_moved_at_;
    const RoadGraph& graph_ = The<Roads>().Graph();
};

TEST_P(TrafficTour, IsAlwaysThereAndKeepsTheRules) {
    constexpr int kSeconds = 600, kFirstStop = 90;
    constexpr double kTourSpeed = 14;
    constexpr double kHaste = 3;  // spares two frames in three, and no physics step
    // Finds the lowest city number in the region; the search needs each region to have a city in
    // order to end.
    int city = 0;
    while (RegionOfCity(static_cast<CityId>(city)) != GetParam()) ++city;
    Level::SetMap(std::to_string(city));
    Level::SetDeviceRange(2);
    Start();
    ASSERT_TRUE(The<Scenes>().IsLoaded(RegionScene(GetParam())));
    main->truck->Owner().SetPose(graph_.YardOf(city, 0).bay);

    The<Clock>().time_scale = kHaste;
    trams_ = FindAll<Tram>();
    const Path tour = Tour(GetParam());
    Object& target = NewObject("target", {tour.Start()});
    for (TrafficArea* area : main->traffic_scripts) area->ChangeTarget(target);
    // Stops after the first second with a failure, since a lasting one would be reported again
    // every second.
    for (int second = 0; second < kSeconds && !HasFailure(); ++second) {
        // The distance runs from 14 * -90 = -1260 through 0 at second 90 to 14 * 509 = 7126, so
        // this relies on Path::At to accept distances before the start.
        target.SetPosition(tour.At(kTourSpeed * (second - kFirstStop)));
        // A third of a second at triple speed makes one second of game time, which keeps the
        // counter in step with the clock.
        Wait(1 / kHaste);
        ExamineTrams();
        const int out = ExamineVehicles();
        EXPECT_TRUE(out >= 5 || second < 5) << out << " vehicles after " << second << " s";
    }
}

// Range leaves out its end, so the regions run from 1 to kRegionCount.
INSTANTIATE_TEST_SUITE_P(Regions, TrafficTour, testing::Range(1, kRegionCount + 1));

}  // namespace
}  // namespace fw
