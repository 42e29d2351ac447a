#pragma once

#include "engine/scene/component.h"

namespace fw {

// Offers a meal when its object walks onto a diner's marker.
class Driver : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace fw
