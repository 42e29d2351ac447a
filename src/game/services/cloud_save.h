#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

// Copies the profile to the cloud server and back, one request for each press. A loaded copy changes only the stored
// profile. A request that fails says so in the scene's label "cloud_status", where it has one.
class CloudSave : public Component {
public:
    void SaveToCloud();
    void LoadFromCloud();
    // The sign-in button's: the game has no sign-in of its own.
    static void LoginRegister();
    bool IsBusy() const { return requests_ > 0; }

private:
    // An empty `upload` asks for the player's values.
    Routine Exchange(std::string upload);
    void OnDataReceived(const std::string& json);
    void OnDisable() override { requests_ = 0; }

    int requests_ = 0;  // on their way
};

}  // namespace fw
