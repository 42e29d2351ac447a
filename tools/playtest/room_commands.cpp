// What this player sees of the others in the room.
#include "engine/net/room_client.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

using Examine = std::function<Finding(const Vehicle& other, const Vehicle& own)>;

// Searches afresh on each call, so a check that runs for many frames notices players who join or
// leave and keeps no pointer between frames. Null means either that `global_go` is not set yet or
// that nobody in the list has this name. The flag is tested first because the result of Find() is
// dereferenced untested.
const Vehicle* TruckOf(const std::string& name) {
    if (!MainGameplay::global_go) return nullptr;
    for (const Vehicle* truck : MainGameplay::Find()->multiplayer_gpgs->players)
        if (truck->username == name) return truck;
    return nullptr;
}

std::string TrailerOf(const Vehicle& truck) { return truck.trailer ? truck.trailer->TrainObject().name : "no trailer"; }

// The order decides when several are on: hazards win over either blinker, and left over right.
std::string SignalOf(const Vehicle& truck) {
    return truck.hazards ? "hazards" : truck.leftBlinkers ? "left" : truck.rightBlinkers ? "right" : "off";
}

// Reads its words at once, while the script line is parsed, and returns a function that does
// nothing but compare. The words are therefore used up once, however often the check is repeated.
Examine ReadFact(Words& words) {
    const std::string fact = words.Take();
    if (fact == "truck") {
        return [id = words.TakeNumber()](const Vehicle& other, const Vehicle&) {
            return Finding{other.veh_id == id, fmt::format("truck {}", other.veh_id)};
        };
    }
    if (fact == "same_trailer") {
        return [](const Vehicle& other, const Vehicle& own) {
            // Two trucks without a trailer would both read "no trailer" and pass as equal, hence
            // the test of `other.trailer` first.
            return Finding{other.trailer && TrailerOf(other) == TrailerOf(own), TrailerOf(other)};
        };
    }
    if (fact == "signals") {
        return [wanted = words.Take()](const Vehicle& other, const Vehicle&) {
            return Finding{SignalOf(other) == wanted, SignalOf(other)};
        };
    }
    if (fact == "wears") {
        return [part = words.Take()](const Vehicle& other, const Vehicle&) {
            return Finding{other.Owner().Require(part).IsActive(), "no " + part};
        };
    }
    if (fact == "away") {
        return [op = words.Take(), bound = words.TakeNumber()](const Vehicle& other, const Vehicle& own) {
            const double away = glm::distance(other.Owner().Position(), own.Owner().Position());
            return Finding{Compare(away, op, bound), fmt::format("{:.1f} m", away)};
        };
    }
    throw Error("\"{}\" is nothing that can be seen of a player", fact);
}

const Condition kPlayer("player", [](Player&, Words& words) -> Check {
    const std::string name = words.Take();
    // This also holds while `global_go` is unset, because TruckOf gives null then too.
    if (words.TakeIf("gone")) return [name] { return Finding{!TruckOf(name), name + "'s truck"}; };
    return [name, examine = ReadFact(words)] {
        const Vehicle* other = TruckOf(name);
        // The own truck is dereferenced only once another was found, which implies that the
        // gameplay exists.
        return other ? examine(*other, *MainGameplay::Find()->truck) : Finding{false, "no truck of " + name + "'s"};
    };
});

// What the server lists, which the lobby shows only when asked to.
const Condition kRoom("room", [](Player&, Words& words) -> Check {
    // Without the word "open" a closed room will do as well. The first room of that name settles
    // the matter, and "closed" is the text for the case in which it fails.
    return [name = words.Take(), open = words.TakeIf("open")] {
        for (const RoomInfo& room : The<RoomClient>().RoomList())
            if (room.name == name) return Finding{room.open || !open, "closed"};
        return Finding{false, "not listed"};
    };
});

}  // namespace
}  // namespace fw::playtest
