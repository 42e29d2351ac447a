#pragma once

#include <functional>
#include <vector>

namespace fw::ui {

// Calls its listeners in the order in which they came. A listener must live as long as the widget does.
template <typename... Args>
class Signal {
public:
    void Connect(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Args... args) const {
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace fw::ui
