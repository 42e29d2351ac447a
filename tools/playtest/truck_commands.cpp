// What the driven truck is doing.
#include "game/gameplay/hud/gauges.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

// Before there is a truck, nothing holds.
template <typename Examine>
Check OfTruck(Examine examine) {
    // The truck is looked up at each check, so a condition read before the truck exists can come
    // true later. Since `examine` is called only when `go` is set, the conditions below
    // dereference the truck without a test. They must own the words they compare with, because the
    // check outlives the reading of the line.
    return [=] {
        const MainGameplay* main = MainGameplay::Find();
        return main && main->go ? examine(*main->truck) : Finding{false, "no truck"};
    };
}

// Reads the operator and the bound once, and the value at each check. `read` is a plain function
// pointer, so the lambdas passed in cannot capture anything. The comparison uses the full value
// and the report a rounded one: a speed of 49.996 fails `>= 50` although it is reported as 50.00.
Check CompareReading(Words& words, const char* unit, double (*read)(const Vehicle&)) {
    const std::string op = words.Take();
    const double bound = words.TakeNumber();
    return OfTruck([=](const Vehicle& truck) {
        const double value = read(truck);
        return Finding{Compare(value, op, bound), fmt::format("{:.2f} {}", value, unit)};
    });
}

const Condition kSpeed("speed", [](Player&, Words& words) {
    return CompareReading(words, "km/h", [](const Vehicle& truck) { return truck.vehicleController->vehicleSpeed_Km; });
});

const Condition kSteering("steering", [](Player&, Words& words) {
    return CompareReading(words, "of full lock",
                          [](const Vehicle& truck) { return truck.vehicleController->steering; });
});

const Condition kDamage("damage", [](Player&, Words& words) {
    return CompareReading(words, "points", [](const Vehicle& truck) {
        // Sums the truck and all trailers of its train: 5 on the truck with 2 and 3 on two
        // trailers make 10. Without a trailer the truck counts alone.
        double damage = truck.damage;
        if (truck.trailer)
            for (const Trailer* towed : truck.trailer->Train()) damage += towed->damage;
        return damage;
    });
});

const Condition kTruck("truck", [](Player&, Words& words) {
    return OfTruck([wanted = words.TakeNumber()](const Vehicle& truck) {
        return Finding{truck.veh_id == wanted, fmt::format("truck {}", truck.veh_id)};
    });
});

const Condition kWears("wears", [](Player&, Words& words) {
    return OfTruck([name = words.Take()](const Vehicle& truck) {
        return Finding{truck.Owner().Require(name).IsActiveInHierarchy(), "it hidden"};
    });
});

const Condition kGear("gear", [](Player&, Words& words) {
    return OfTruck([wanted = words.Take()](const Vehicle& truck) {
        // Compared as text, so the script has to write the gear as GearLabel spells it.
        const std::string gear = GearLabel(truck.drivetrain->gear);
        return Finding{gear == wanted, "in " + gear};
    });
});

const Condition kCoupled("coupled", [](Player&, Words&) {
    // Takes no further words; "no trailer" is the text reported when the check fails.
    return OfTruck([](const Vehicle& truck) { return Finding{static_cast<bool>(truck.trailer), "no trailer"}; });
});

}  // namespace
}  // namespace fw::playtest
