#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fw {

class Company;
class Police;

// The marker of a roadside service point. It sits on the point's trigger zone, and steps aside for a visitor.
class Point : public Component {
public:
    Handle<Object> to_hide;
    Handle<Police> police;    // of a police checkpoint
    Handle<Company> company;  // of a warehouse point

    void Hide();
    // The marker returns after a short while, unless it is a police checkpoint's.
    void Unhide();

private:
    void OnLateFrame() override;

    std::optional<double> left_at_;  // while the marker is due to return
};

}  // namespace fw
