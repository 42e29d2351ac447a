#pragma once

#include "engine/scene/component.h"

namespace fw {

class Point;

// Offers a meal when its object walks onto a diner's marker.
class Driver : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // He may be called back to the cab from the very marker, which no trigger reports.
    void OnDisable() override { LeavePoint(); }
    void LeavePoint();

    Handle<Point> current_point_;
};

}  // namespace fw
