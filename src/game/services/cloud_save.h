#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

// Copies the profile to the cloud server and back, one request at a time. A loaded copy changes only the stored
// profile. The outcome is shown in the scene's label "cloud_status", where it has one.
class CloudSave : public Component {
public:
    void SaveToCloud();
    void LoadFromCloud();
    // The game signs in to no service.
    static void LoginRegister();
    bool IsBusy() const { return busy_; }

private:
    // An empty `upload` asks for the player's values.
    Routine Exchange(std::string upload);
    void OnDataReceived(const std::string& json);
    void OnDisable() override { busy_ = false; }

    bool busy_ = false;
};

}  // namespace fw
