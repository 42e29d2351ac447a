#pragma once

#include "engine/scene/component.h"

namespace fw {

// Writes the stored career into whichever of its labels lie below it, each time that it comes into view.
class CareerSummary : public Component {
    void OnEnable() override;
};

}  // namespace fw
