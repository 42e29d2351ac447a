#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace fw {

// A component whose live instances are kept in a list, in no particular order, for the renderer to go through.
template <typename T>
class Listed : public Component {
public:
    static const std::vector<T*>& AllLive() { return The<List>().live; }

private:
    struct List : Service {
        std::vector<T*> live;
    };

    void OnEnable() final {
        std::vector<T*>& live = The<List>().live;
        index_ = live.size();
        live.push_back(static_cast<T*>(this));
    }
    void OnDisable() final {
        std::vector<T*>& live = The<List>().live;
        live[index_] = live.back();
        static_cast<Listed*>(live[index_])->index_ = index_;
        live.pop_back();
    }

    std::size_t index_ = 0;
};

}  // namespace fw
