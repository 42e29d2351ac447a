#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the cloud copy of the profile.
class CloudSave : public Component {
public:
    void SaveToCloud() {}
    void LoadFromCloud() {}
    void LoginRegister() {}
};

}  // namespace fw
