#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: a boom or a gate that opens for vehicles.
class Barrier : public Component {
public:
    void Open() {}
    void Close() {}
    void HoldTrailer() {}
    void CloseTrailer() {}
};

}  // namespace fw
