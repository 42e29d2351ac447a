#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: a level crossing and its train.
class CaleFerata : public Component {
public:
    void Initiate() {}
};

}  // namespace fw
