// Where each motorway leaves its cities, and the way it winds between them.
#include "content/world/plan/planning.h"
#include "content/world/plan/port_layout.h"
#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr double kMotorwayStep = 10;
constexpr double kLeadOut = 340;  // to the first corner; the road is straight for half of it
// Half of this is 310, beyond the 235 at which WidenMotorway sets the crossing.
constexpr double kLeadOutToCrossing = 620;
constexpr double kLeadOutOfPort = 210;
constexpr double kCurveSpacing = 560;
constexpr double kLeastSway = 35;
constexpr double kMostSway = 105;

// A motorway's end: a node of a city's ring, or the way into a port.
struct Gate {
    RoadEnd end;
    Vec2 at{};
    Vec2 outward{};
    double lead_out = kLeadOut;
};

struct Course {
    std::array<Gate, 2> gates;
    std::vector<Vec2> via;
};

// A gate that a city has yet to give a motorway.
struct Wish {
    // Points into the list of courses, which must not grow while wishes are in use.
    Gate* gate = nullptr;
    Vec2 towards{};
};

const CityPlan& CityNamed(const Europe& europe, const DataNode& name) {
    for (const CityPlan& city : europe.cities)
        if (city.name == name.As<std::string>()) return city;
    name.Fail("names no city");
}

Gate GateOf(const CityPlan& city) { return {{kNoId, city.id, city.region}, city.at}; }

// The ring's nodes, but for its corners.
std::vector<Gate> PossibleGates(const Europe& europe, const CityPlan& city) {
    std::vector<Gate> gates;
    for (const int node : city.nodes) {
        const Vec2 at = europe.nodes[node].at;
        // Taking 1 off the half size lets nodes on the ring come out just above 1 before
        // truncation. With a half size of 200, a node at (200, 50) gives (1, 0) and is kept, a
        // corner gives (1, 1) and an inner node (0, 0), and both are dropped.
        const Vec2 outward = glm::trunc((at - city.at) / (city.ring_half_size - 1.0));
        if (glm::length(outward) == 1) gates.push_back({{node, city.id, city.region}, at, outward});
    }
    return gates;
}

// Tries every way to hand out the gates. The one with the shortest roads in all has none that cross.
double ChooseGates(const std::vector<Wish>& wishes, const std::vector<Gate>& gates, std::vector<int>& chosen) {
    // On entry `chosen` holds the gates of the first wishes, and on return the best choice for all
    // of them. If none fits, it comes back empty and the length is infinite.
    if (chosen.size() == wishes.size()) return 0;
    const Wish& wish = wishes[chosen.size()];
    double least = INFINITY;
    std::vector<int> best;
    for (int gate = 0; gate < std::ssize(gates); ++gate) {
        // A gate is no use if the road would have to turn back through the city to reach its goal.
        const bool faces_away = glm::dot(gates[gate].outward, wish.towards - gates[gate].at) < 0;
        if (faces_away || std::count(chosen.begin(), chosen.end(), gate) > 0) continue;
        std::vector<int> attempt = chosen;
        attempt.push_back(gate);
        const double length = glm::distance(gates[gate].at + gates[gate].outward * kLeadOut, wish.towards) +
                              ChooseGates(wishes, gates, attempt);
        if (length >= least) continue;
        least = length;
        best = std::move(attempt);
    }
    chosen = std::move(best);
    return least;
}

void GiveGates(const Europe& europe, std::vector<Course>& courses) {
    // Every goal is noted before any gate is given, so the order of the cities does not sway the
    // choice.
    std::vector<std::vector<Wish>> wishes(europe.cities.size());
    for (Course& course : courses) {
        auto& [from, to] = course.gates;
        wishes[from.end.city].push_back({&from, course.via.empty() ? to.at : course.via.front()});
        if (to.end.city != kNoId)
            wishes[to.end.city].push_back({&to, course.via.empty() ? from.at : course.via.back()});
    }
    for (const CityPlan& city : europe.cities) {
        const std::vector<Gate> gates = PossibleGates(europe, city);
        std::vector<int> chosen;
        if (std::isinf(ChooseGates(wishes[city.id], gates, chosen)))
            throw Error("{} has too few junctions on its ring for its motorways", city.name);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            Gate& gate = *wishes[city.id][i].gate;
            // The lead-out belongs to the course, not to the node, and would fall back to the
            // default if it were not carried over.
            gate = {gates[chosen[i]].end, gates[chosen[i]].at, gates[chosen[i]].outward, gate.lead_out};
        }
    }
}

Path Wind(const Course& course, Random& random) {
    const auto& [from, to] = course.gates;
    // Two gates close together share what room there is.
    const auto first_corner = [&](const Gate& gate) {
        // Each end takes at most two fifths of the distance: gates 600 apart get 240 each instead
        // of 340, which leaves 120 between the corners if they face each other.
        const double room = glm::distance(course.gates[0].at, course.gates[1].at) * 0.4;
        return gate.at + gate.outward * std::min(gate.lead_out, room);
    };
    std::vector<Vec2> goals = course.via;
    goals.push_back(first_corner(to));

    std::vector<Vec2> corners{from.at, first_corner(from)};
    double side = random.Chance(0.5) ? 1 : -1;
    for (const Vec2& goal : goals) {
        const Vec2 start = corners.back();
        // Rounds down, so a stretch shorter than 1120 gets no corners of its own. One of 1700 has
        // three legs and two corners, a third and two thirds of the way along, swayed to opposite
        // sides.
        const int legs = static_cast<int>(glm::distance(start, goal) / kCurveSpacing);
        for (int leg = 1; leg < legs; ++leg, side = -side) {
            const Vec2 sway = RightOf(Normalized(goal - start)) * side * random.Real(kLeastSway, kMostSway);
            corners.push_back(Lerp(start, goal, static_cast<double>(leg) / legs) + sway);
        }
        corners.push_back(goal);
    }
    corners.push_back(to.at);
    return RoundOff(corners, kMotorwayStep);
}

Course CourseOf(const Europe& europe, const DataNode& entry) {
    Course course{{GateOf(CityNamed(europe, entry["from"])), GateOf(CityNamed(europe, entry["to"]))}, {}};
    if (const DataNode* via = entry.Find("via")) course.via = via->AsList<Vec2>();
    // Only the first gate, as the crossing is measured from the start of the road.
    if (entry.Get("level_crossing", false)) course.gates[0].lead_out = kLeadOutToCrossing;
    return course;
}

// Places a port, with its quay facing the other's, and gives the course of its road.
Course PlacePort(Europe& europe, PortId id, const DataNode& entry, const DataNode& other) {
    using namespace port_layout;
    const Vec2 quay = entry.Get<Vec2>("quay");
    const Vec2 seaward = Normalized(other.Get<Vec2>("quay") - quay);
    Port& port = europe.ports[id];
    // The frame's origin lies 130 inland of the quay, so that the quay comes out at kQuayZ.
    port.frame = Facing(AtHeight(quay - seaward * kQuayZ, 0), seaward);
    port.check_in = Moved(port.frame, kStreetSection.outer_lane, kCheckInZ);
    // Must match the end of the loop in AddPort, two radii to the side and facing back to the
    // road.
    port.landing = Turned(Moved(port.frame, kStreetSection.outer_lane - 2 * kLoopRadius, kLandingZ), 180);

    const CityPlan& city = CityNamed(europe, entry["city"]);
    // The port's gate is final already: with no city it gets no wish in GiveGates, and with no
    // node it becomes no arm of a junction.
    return {{GateOf(city), Gate{{kNoId, kNoId, city.region}, OnMap(port.frame.position), -seaward, kLeadOutOfPort}},
            {}};
}

}  // namespace

void LayOutMotorways(Europe& europe, const DataNode& map) {
    std::vector<Course> courses;
    for (const DataNode& entry : map["motorways"]) courses.push_back(CourseOf(europe, entry));
    const DataNode& ferry = map["ferry"];
    courses.push_back(PlacePort(europe, kLondonPort, ferry["london"], ferry["france"]));
    courses.push_back(PlacePort(europe, kFrancePort, ferry["france"], ferry["london"]));
    GiveGates(europe, courses);

    for (const Course& course : courses) {
        // Seeded with the road's index, so the same map winds the same way each time, but a road
        // more or less before it changes its course.
        Random random(europe.roads.size());
        Road& road = europe.roads.emplace_back();
        road.centre = Wind(course, random);
        road.start = course.gates[0].end;
        road.end = course.gates[1].end;
        road.is_motorway = true;
    }
    // Counts on the two port roads being the last ones added, London's first.
    europe.ports[kLondonPort].road = std::ssize(europe.roads) - 2;
    europe.ports[kFrancePort].road = std::ssize(europe.roads) - 1;
}

}  // namespace fw
