#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the chatter of the CB radio.
class CBRadio : public Component {
public:
    void AskTraffic() {}
    void AskWeather() {}
    void ReplyTraffic() {}
    void ReplyWeather() {}
};

}  // namespace fw
