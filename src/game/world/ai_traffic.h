#pragma once

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;

// PENDING: an area that keeps cars on its routes around a target.
class AI_Traffic : public Component {
public:
    void Go(MainGameplay&, Object& /*player*/, double /*min_distance*/, double /*max_distance*/,
            bool /*allow_trucks*/) {}
    void ChangeTarget(Object&) {}
};

}  // namespace fw
