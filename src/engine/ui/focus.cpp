/*
 * Drives the controls by keys and controller. Each update first releases the buttons whose key has
 * lifted, then moves the focus, then handles new presses through the confirm keys or a button's
 * own keys. Both kinds of press go through Hold into presses_, which remembers the key until it
 * lifts. The first direction only makes a hidden focus visible; later ones move it.
 */
#include "engine/ui/focus.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_input.h"

namespace fw::ui {
namespace {

constexpr double kStickThreshold = 0.6;
constexpr double kSidewaysCost = 3;
constexpr double kOffCenterCost = 0.05;
constexpr const char* kConfirmKeys[] = {"Return", "Keypad Enter", "Pad A"};

constexpr struct {
    const char* key;
    const char* pad;
    Vec2i direction;
} kArrows[] = {{"Left", "Pad Left", {-1, 0}},
               {"Right", "Pad Right", {1, 0}},
               {"Up", "Pad Up", {0, -1}},
               {"Down", "Pad Down", {0, 1}}};

Vec2i HeldDirection(const Input& input) {
    // The vertical axis is negated because y grows downwards here. The table's order settles
    // diagonals, so Left and Up held together give Left.
    const Vec2 stick{input.Axis("Horizontal"), -input.Axis("Vertical")};
    for (const auto& arrow : kArrows)
        if (input.IsKeyHeld(arrow.key) || input.IsKeyHeld(arrow.pad) ||
            glm::dot(stick, Vec2(arrow.direction)) > kStickThreshold)
            return arrow.direction;
    return {};
}

// How far it is to go from one control to another in a direction; infinite when the other does not lie that way.
double StepCost(const Rect& from, const Rect& to, const Vec2i& direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 apart = to.Center() - from.Center();
    const Vec2 gap = glm::abs(apart) - (from.Size() + to.Size()) / 2;
    // The centres must be further apart than half the larger size. This also rules out the
    // starting widget itself, whose distance is 0.
    const bool lies_ahead = apart[along] * direction[along] > std::max(from.Size()[along], to.Size()[along]) / 2;
    if (!lies_ahead) return INFINITY;
    // For two 100 by 40 controls with centres 60 apart downwards, the cost is 20 for the gap plus
    // 3 for the distance, so 23. Shifted 130 sideways as well, the 30 units of side gap add 90.
    return std::max(gap[along], 0.0) + std::max(gap[across], 0.0) * kSidewaysCost + glm::length(apart) * kOffCenterCost;
}

bool CanFocus(const Widget* widget) { return widget && widget->focusable && The<Interface>().CanReach(*widget); }

}  // namespace

void Focus::Update() {
    const Input& input = The<Input>();
    // Comes before the typing test, so a key that was down when typing began still releases its
    // button.
    ReleaseLiftedKeys();
    if (input.IsTyping() && !TextInput::IsScreenKeyboardOpen()) return;
    if (const std::optional<Vec2i> direction = ReadDirection(); direction && Resume()) Move(*direction);
    if (!input.WasAnyKeyPressed()) return;
    // A visible focus takes Enter before any button that names it.
    if (marked_ && Confirm()) return;
    // Counts the held keys to see whether a button took this one. If none did, a confirm key falls
    // to the focus even while it is hidden.
    const std::size_t held = presses_.size();
    PressByOwnKeys();
    if (presses_.size() == held) Confirm();
}

void Focus::Set(Widget* widget) {
    current_ = widget;
    if (!widget) return Unmark();
    // A controller shows the focus at once; with other devices the mark stays as it was.
    marked_ |= The<Input>().LastUsedDevice() == InputDevice::kController;
    if (ScrollList* list = widget->IsLive() ? widget->Owner().GetInParents<ScrollList>() : nullptr)
        list->Reveal(*widget);
}

Widget* Focus::FirstIn(const Object* root) {
    for (Widget* widget : The<Interface>().Widgets()) {
        if (!widget->focusable) continue;
        // Below a root it may still be sliding in.
        if (root ? widget->Owner().IsUnder(*root) : CanFocus(widget)) return widget;
    }
    return nullptr;
}

std::optional<Vec2i> Focus::ReadDirection() {
    const Vec2i direction = HeldDirection(The<Input>());
    // The direction is stored even when it is none, so pressing the same arrow again counts as new
    // and not as a repeat.
    const bool is_new = std::exchange(held_direction_, direction) != direction;
    if (direction == Vec2i() || !repeat_.IsDue(is_new)) return std::nullopt;
    return direction;
}

bool Focus::Resume() {
    // Returns the earlier mark: false the first time, which shows the focus without moving it.
    if (CanFocus(current_)) return std::exchange(marked_, true);
    if (Widget* first = FirstIn(nullptr)) {
        Set(first);
        marked_ = true;
    }
    return false;
}

void Focus::Move(const Vec2i& direction) {
    // The widget may use the direction itself, and then the focus stays.
    if (current_->OnNudge(direction)) return;
    const Rect from = current_->ScreenRect();
    const ScrollList* own_list = current_->Owner().GetInParents<ScrollList>();
    Widget* best = nullptr;
    std::pair<bool, double> best_rank{true, INFINITY};  // a list is walked to its end before it is left
    for (Widget* widget : The<Interface>().Widgets()) {
        const double cost = widget->focusable ? StepCost(from, widget->ScreenRect(), direction) : INFINITY;
        if (std::isinf(cost) || !CanFocus(widget)) continue;
        // Pairs compare their first part first, and false sorts before true. A control in the same
        // list at cost 500 beats one outside it at cost 20; without a list only the cost decides.
        const std::pair rank(own_list && widget->Owner().GetInParents<ScrollList>() != own_list, cost);
        if (rank < best_rank) std::tie(best, best_rank) = std::pair(widget, rank);
    }
    if (best) Set(best);
}

bool Focus::Confirm() {
    const auto key = std::ranges::find_if(kConfirmKeys, [](const char* k) { return The<Input>().WasKeyPressed(k); });
    if (key == std::end(kConfirmKeys)) return false;
    if (!CanFocus(current_)) return Resume();
    marked_ = true;
    // A slider has no use for the key, and leaves it to its dialog's button.
    if (!dynamic_cast<Button*>(current_.get())) return false;
    Hold({current_, *key});
    return true;
}

void Focus::PressByOwnKeys() {
    const Input& input = The<Input>();
    // Gathered first, since a handler may change the tree.
    std::vector<KeyPress> due;
    for (Widget* widget : The<Interface>().Widgets()) {
        const auto* button = widget->solid ? dynamic_cast<Button*>(widget) : nullptr;
        if (!button) continue;
        for (const std::string& key : button->keys)
            if (input.WasKeyPressed(key)) due.push_back({widget, key});
        if (!button->input.empty() && input.WasButtonPressed(button->input))
            due.push_back({widget, button->input, true});
    }
    std::erase_if(due, [](const KeyPress& press) { return !The<Interface>().CanReach(*press.widget); });
    // Of the buttons that share a key, the one in front gets it.
    for (auto press = due.rbegin(); press != due.rend(); ++press)
        if (std::ranges::find(presses_, press->key, &KeyPress::key) == presses_.end()) Hold(*press);
}

void Focus::Hold(KeyPress press) {
    // The handle is tested because the handler of an earlier press in the same pass may have
    // removed this widget.
    if (!press.widget || press.widget->IsPressed()) return;
    presses_.emplace_back(std::move(press)).widget->Press();
}

void Focus::ReleaseLiftedKeys() {
    const Input& input = The<Input>();
    // Runs backwards so that an erase does not shift the entries still to be visited.
    for (std::size_t i = presses_.size(); i-- > 0;) {
        const KeyPress& press = presses_[i];
        if (press.is_named_button ? input.IsButtonHeld(press.key) : input.IsKeyHeld(press.key)) continue;
        // Taken out before the erase, which ends the life of the entry that `press` refers to.
        Widget* widget = press.widget;
        presses_.erase(presses_.begin() + i);
        if (widget) widget->Release(widget->IsOpenToInput());
    }
}

}  // namespace fw::ui
