#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/net/room_client.h"
#include "engine/scene/component.h"
#include "game/multiplayer/room_messages.h"

namespace fw {

class MainGameplay;
class Vehicle;
namespace ui {
class TextInput;
class TextList;
}  // namespace ui

// The multiplayer side of a game. It tells the room what the driven truck does (gameplay_gpgs.cpp) and shows the other
// players as remote trucks (gameplay_gpgs_events.cpp). Without a room it sends nothing, and the drive goes on.
class Gameplay_GPGS : public Component, RoomListener {
public:
    std::vector<Handle<Vehicle>> players;  // the remote trucks

    // Once the driven truck exists. Nothing is heard before, so it asks the others for their trucks.
    void SetupPlayers();
    void Disconnect();

    // Each takes a value or VehicleStatsGPGS::NoChange.
    static void SendVehicleStats(int m_horn, int m_blinkers, int m_headlights, int m_stoplights, int m_rearlights);
    // Of the driven truck.
    void SendVehicleTuning() const;
    // The first player to ask draws the job, and the others take that one.
    void NextJob();
    void SendChatMsg();
    // The chat box. Open, it has the caret, and the keys are the chat's until it closes.
    bool IsChatOpen() const;
    void OpenChat(bool open);
    // 1 red, 2 green, anything else white.
    void AddConsoleMessage(std::string_view m_msg, int m_color);

private:
    void OnLateFrame() override;
    void OnDestroy() override { The<RoomClient>().RemoveListener(*this); }

    template <typename Record>
    static void Send(const Record& record, rooms::Receivers receivers = rooms::Receivers::kOthers) {
        Raise(Record::code, Serialize(record), receivers);
    }
    static void Raise(RoomEventCode code, ByteView payload, rooms::Receivers receivers);
    void SendSpawn() const;
    void SendPose() const;
    void MoveNameLabels() const;

    void OnPlayerJoined(const RoomPlayer& player) override;
    void OnPlayerLeft(const RoomPlayer& player) override;
    void OnEvent(std::uint8_t code, ByteView payload, int sender) override;
    void OnDisconnected() override;

    Vehicle* TruckOf(int actor) const;
    void AnswerSpawnRequest(int sender);
    void onSpawnPlayer(const SpawnGPGS& spawn, int sender);
    void onChatReceived(const ChatGPGS& chat, int sender);
    void onNextJobReceived(const NextJobGPGS& job);
    static void onVehStatsReceived(const VehicleStatsGPGS& stats, Vehicle& truck);
    static void onVehTuningReceived(const VehicleTuningGPGS& tuning, Vehicle& truck);
    static void onChangeTrailerReceived(const ChangeTrailerGPGS& change, Vehicle& truck);
    void AddNameLabel(Vehicle& truck);

    Handle<MainGameplay> main;  // from SetupPlayers on
    Handle<Object> hud_parent;
    Handle<ui::TextList> textList;
    Handle<ui::TextInput> mInput;
    double last_time_sent = 0;
    int nextjob_cargo = -1;  // none announced
    int nextjob_city = -1;
    std::set<int> answered_;  // the actors who have asked for this player's truck
};

}  // namespace fw
