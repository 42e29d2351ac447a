#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace fw {

// Knows who is inside the trigger on its object. It costs nothing while that is empty.
class ZoneWatch : public Component {
public:
    struct Visitor {
        Handle<Collider> collider;
        Vec3 entered_at;
    };
    using TagFilter = bool (*)(std::string_view tag);

    explicit ZoneWatch(TagFilter counts) : counts_(counts) {}

    // Called in every frame in which somebody is inside, and once more when the last has left.
    std::function<void(std::span<const Visitor>)> on_visitors;

    bool IsOccupied() const { return !visitors_.empty(); }
    void Clear() { visitors_.clear(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    TagFilter counts_;
    Handle<Collider> zone_;
    std::vector<Visitor> visitors_;
};

}  // namespace fw
