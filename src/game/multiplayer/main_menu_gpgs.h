#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the room lobby. Its panels and row templates are in data/panels/menu/multiplayer.yaml.
class MainMenu_GPGS : public Component {
public:
    void Init() {}
    void GenerateRandomJobs() {}
    void CreateRoom() {}
    void ShowRooms() {}
    void RefreshRooms() {}
    void ConnectCustomRoom() {}
    void JoinRandom() {}
    void Disconnect() {}
    void OnDisconnectFromMaster() {}
    void ChangeRoomName() {}
    void ChangeCustomRoom() {}
    void ChangeUserName() {}
};

}  // namespace fw
