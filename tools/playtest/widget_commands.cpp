// Fingers on the interface, and what it shows. A widget goes by its name, by "panel/name", or by a handler of its.
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_input.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

constexpr double kLongestSlide = 2;  // seconds
constexpr int kDragFrames = 10;

// The script's fingers that are down, by the target that each holds.
struct Hand : Service {
    // An entry exists from Hold until Release and keeps the finger's latest position.
    std::map<std::string, input_event::Finger> fingers;
    // Raised before each use, so the script's fingers start one above the mouse's and never share
    // its number.
    int last_id = Input::kMouseFinger;
};

// Matches the last part of the path with the object's own name and the rest, by recursion, with
// any object above it. `shop/buy` thus finds a "buy" at any depth below a "shop", not just a
// direct child.
bool HasPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0, and the whole path is the name.
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (HasPath(*above, path.substr(0, slash))) return true;
    return false;
}

// `Buy` matches the handlers "Buy" and "Buy(3)" but not "BuyAll"; `Buy(3)` matches that one alone.
bool HasHandler(const ui::Widget& widget, const std::string& handler) {
    return std::ranges::any_of(widget.handler_names, [&](const std::string& name) {
        return name == handler || name.starts_with(handler + '(');
    });
}

// The active ones: first those of that name, then those with that handler.
std::vector<ui::Widget*> Candidates(const std::string& target) {
    // The callers take the first candidate that suits them, so a widget of that name comes before
    // one with such a handler. One that matches both ways is listed twice.
    const std::vector<ui::Widget*>& all = The<ui::Interface>().Widgets();
    std::vector<ui::Widget*> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](auto* widget) { return HasPath(widget->Owner(), target); });
    std::ranges::copy_if(all, std::back_inserter(found), [&](auto* widget) { return HasHandler(*widget, target); });
    return found;
}

ui::Widget* FindShown(const std::string& target) {
    const std::vector<ui::Widget*> found = Candidates(target);
    const auto shown = std::ranges::find_if(found, &ui::Widget::IsShown);
    return shown == found.end() ? nullptr : *shown;
}

// Nobody aims at a button that is still flying in.
void LetSettle(Player& player, const std::string& target) {
    std::vector<Vec2> before;
    const auto stands_still = [&] {
        std::vector<Vec2> now;
        for (const ui::Widget* widget : Candidates(target)) now.push_back(glm::round(widget->ScreenCenter()));
        // Stores the new positions and compares the old ones with them. `before` starts empty, so
        // a widget that exists needs two looks with equal positions, while a target without
        // candidates counts as settled at once. Rounding hides movements of less than a pixel.
        return std::exchange(before, now) == now;
    };
    // The result is ignored on purpose: something that keeps moving is aimed at anyway when the
    // time is up.
    player.WaitUntil(stands_still, kLongestSlide);
}

// Gives the centre of the first candidate that a finger can reach. If there is none, the rest
// finds out why, so that the script's author learns whether the target is hidden, covered or deaf
// to touches.
Vec2 Aim(Player& player, const std::string& target) {
    LetSettle(player, target);
    for (const ui::Widget* widget : Candidates(target)) {
        if (!The<ui::Interface>().CanReach(*widget)) continue;
        // Must come before the centre is read, since scrolling moves the widget. A list that is
        // itself the target is not scrolled.
        if (auto* list = widget->Owner().GetInParents<ui::ScrollList>(); list && list != widget) list->Reveal(*widget);
        return widget->ScreenCenter();
    }
    const ui::Widget* shown = FindShown(target);
    if (!shown) throw Error("\"{}\" is hidden or off the screen", target);
    const ui::Widget* cover = The<ui::Interface>().Pick(shown->ScreenCenter());
    if (cover) throw Error("\"{}\" is covered by \"{}\"", target, cover->Owner().Path());
    throw Error("\"{}\" takes no touches", target);
}

// Gives every event a frame of its own, so that a press and its release are not seen together.
void Report(Player& player, const InputEvent& event) {
    The<Input>().Post(event);
    player.RunFrame();
}

void Hold(Player& player, const std::string& target) {
    if (The<Hand>().fingers.contains(target)) throw Error("a finger is on \"{}\" already", target);
    // Aim may let frames pass and may throw. The finger is entered only after it, so a failed
    // attempt leaves none behind.
    const Vec2 position = Aim(player, target);
    Report(player, The<Hand>().fingers[target] = {++The<Hand>().last_id, position, true});
}

input_event::Finger& FingerOn(const std::string& target) {
    const auto found = The<Hand>().fingers.find(target);
    if (found == The<Hand>().fingers.end()) throw Error("no finger is on \"{}\"", target);
    return found->second;
}

void Release(Player& player, const std::string& target) {
    // A copy, because the entry it comes from is erased in the next line. The finger is lifted
    // where it was last, which after a drag is the end of the drag.
    const input_event::Finger finger = FingerOn(target);
    The<Hand>().fingers.erase(target);
    Report(player, input_event::Finger{finger.id, finger.position, false});
}

const Command kHold("hold", [](Player& player, Words& words) { Hold(player, words.Take()); });

const Command kRelease("release", [](Player& player, Words& words) { Release(player, words.Take()); });

const Command kTap("tap", [](Player& player, Words& words) {
    const std::string target = words.Take();
    Hold(player, target);
    Release(player, target);
});

// A finger that was holding the target stays down.
const Command kDrag("drag", [](Player& player, Words& words) {
    const std::string target = words.Take();
    const Vec2 way{words.TakeNumber(), words.TakeNumber()};
    // Noted before the target is held, since afterwards every target would look held.
    const bool was_held = The<Hand>().fingers.contains(target);
    if (!was_held) Hold(player, target);
    for (int frame = 0; frame < kDragFrames; ++frame) {
        // Moves the finger by a tenth of the way per frame: `drag map 200 0` makes ten steps of
        // 20. The sum is kept in the map, so further drags and the release go on from there.
        FingerOn(target).position += way / kDragFrames;
        Report(player, FingerOn(target));
    }
    if (!was_held) Release(player, target);
});

const Command kType("type", [](Player& player, Words& words) {
    if (!The<Input>().IsTyping()) throw Error("no text field is selected");
    Report(player, input_event::Text{words.Take()});
    // Return goes down and up in two frames after the one with the text, so `type` takes three
    // frames in all.
    for (const bool down : {true, false}) Report(player, input_event::Key{"Return", down});
});

Check ShownIs(bool wanted, const std::string& target) {
    // Looks the target up at each check, so the answer follows widgets that come and go.
    return [=] {
        const bool shown = FindShown(target) != nullptr;
        return Finding{shown == wanted, fmt::format("\"{}\" {}", target, shown ? "shown" : "hidden")};
    };
}

const Condition kShown("shown", [](Player&, Words& words) { return ShownIs(true, words.Take()); });

// A name that nothing bears would be hidden for ever, and so is a mistake.
const Condition kHidden("hidden", [](Player&, Words& words) {
    const std::string target = words.Take();
    // Searches with FindAll rather than through Candidates, which offers active widgets only, so
    // one that is hidden now is still known. This is tested once, when the line is read.
    const std::vector<ui::Widget*> all = FindAll<ui::Widget>();
    if (std::ranges::none_of(all, [&](auto* w) { return HasPath(w->Owner(), target) || HasHandler(*w, target); }))
        throw Error("there is no widget \"{}\"", target);
    return ShownIs(false, target);
});

// Of a label, or of the first label in any other widget.
const Condition kText("text", [](Player&, Words& words) -> Check {
    const std::string target = words.Take();
    return [target, wanted = words.Take()] {
        const ui::Widget* widget = FindShown(target);
        const auto* input = dynamic_cast<const ui::TextInput*>(widget);
        const ui::Label* label = widget ? widget->Owner().GetInTree<ui::Label>() : nullptr;
        if (!label) return Finding{false, fmt::format("no text \"{}\" on the screen", target)};
        // For an input field, what counts is its value and not the label inside it, though a label
        // has to be there.
        const std::string& text = input ? input->Value() : label->Text();
        return Finding{text == wanted, fmt::format("\"{}\"", text)};
    };
});

const Condition kLine("line", [](Player&, Words& words) -> Check {
    const std::string target = words.Take();
    return [target, wanted = words.Take()] {
        // Only a widget that is a label itself will do here; labels further down in it are not
        // searched for, as `text` does.
        const auto* label = dynamic_cast<const ui::Label*>(FindShown(target));
        if (!label) return Finding{false, fmt::format("no text \"{}\" on the screen", target)};
        const std::string text = ui::StripMarkup(label->Text());
        // Compares whole lines after the markup is gone. In "Fuel 20\nCash 50" the line `Cash 50`
        // is found, but `Cash` is not.
        return Finding{std::ranges::count(Split(text, '\n'), wanted) > 0, fmt::format("\"{}\"", text)};
    };
});

}  // namespace
}  // namespace fw::playtest
