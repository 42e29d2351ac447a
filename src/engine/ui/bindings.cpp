/*
 * Keeps press and action handlers in one map by name, and traits in another. The overloads without
 * an argument wrap their handler and pass it to the ones with it.
 */
#include "engine/ui/bindings.h"

namespace fw::ui {

void Bindings::OnPress(const std::string& name, std::function<void(bool)> handler) {
    OnPress(name, [handler = std::move(handler)](bool is_down, int) { handler(is_down); });
}

void Bindings::OnPress(const std::string& name, std::function<void(bool, int)> handler) {
    // Replaces the whole Handler, so a later registration under the same name wins, even if the
    // earlier one was an action.
    handlers_[name] = {.press = std::move(handler)};
}

void Bindings::On(const std::string& name, std::function<void()> handler) {
    On(name, [handler = std::move(handler)](int) { handler(); });
}

void Bindings::On(const std::string& name, std::function<void(int)> handler) {
    handlers_[name] = {.action = std::move(handler)};
}

const Bindings::Handler* Bindings::FindHandler(const std::string& name) const {
    const auto found = handlers_.find(name);
    return found == handlers_.end() ? nullptr : &found->second;
}

const Bindings::Trait* Bindings::FindTrait(const std::string& key) const {
    const auto found = traits_.find(key);
    return found == traits_.end() ? nullptr : &found->second;
}

}  // namespace fw::ui
