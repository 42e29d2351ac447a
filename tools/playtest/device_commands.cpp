// The keyboard and the game controller, whose buttons are keys such as "Pad A".
#include "engine/input/input.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

void Report(Player& player, InputEvent event) {
    The<Input>().Post(std::move(event));
    player.RunFrame();
}

const Command kKey("key", [](Player& player, Words& words) {
    const std::string name = words.Take(), action = words.Take();
    if (action != "down" && action != "up" && action != "press") throw Error("a key goes down, up, or press");
    if (action != "up") Report(player, input_event::Key{name, true});
    if (action != "down") Report(player, input_event::Key{name, false});
    // The shift button's tap only begins when it is let go, and needs a frame to end.
    if (action != "down" && name == The<Input>().AllBindings().shift_button)
        Report(player, input_event::Key{name, false});
});

const Command kStick("stick", [](Player& player, Words& words) {
    Report(player, input_event::Stick{words.Take(), words.TakeNumber()});
});

const Command kController("controller", [](Player& player, Words& words) {
    input_event::Controllers connected;
    if (words.TakeIf("in")) {
        connected.names.emplace_back("Scripted controller");
    } else if (!words.TakeIf("out")) {
        throw Error("a controller goes in or out");
    }
    Report(player, connected);
});

}  // namespace
}  // namespace fw::playtest
