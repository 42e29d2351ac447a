#pragma once

#include "engine/scene/component.h"

namespace fw {

// A police checkpoint. Its object also carries the siren's AudioSource.
class Police : public Component {
public:
    Handle<Object> hide_things;
    Handle<Object> siren_0;
    Handle<Object> siren_1;

    // The police pack up, and their zones go with them.
    void HideThings();

private:
    void OnLateFrame() override;

    double last_update_ = 0;  // when `siren_1` last came on
};

}  // namespace fw
