#pragma once

#include <optional>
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
class Widget;
}  // namespace ui

// The multiplayer side of a game. It tells the room what the driven truck does (gameplay_gpgs.cpp) and shows the other
// players as remote trucks (gameplay_gpgs_events.cpp). Without a room it sends nothing, and the drive goes on.
class Gameplay_GPGS : public Component, RoomListener {
public:
    std::vector<Handle<Vehicle>> players;  // the remote trucks

    // Once the driven truck exists. Nothing is heard before, so it asks the others for their trucks.
    void SetupPlayers();
    void Disconnect();

    static void SendVehicleStats(const VehicleStatsGPGS& stats) { Send(stats); }
    // Of the driven truck.
    void SendVehicleTuning() const;
    // The first player to ask draws the job, and the others take that one.
    void NextJob();
    void SendChatMsg();

private:
    enum class ConsoleColor { kWhite, kRed, kGreen };

    void OnLateFrame() override;
    void OnDestroy() override { The<RoomClient>().RemoveListener(*this); }

    template <typename Record>
    static void Send(const Record& record, rooms::Receivers receivers = rooms::Receivers::kOthers) {
        Raise(Record::msg_id, Serialize(record), receivers);
    }
    static void Raise(RoomEventCode code, ByteView payload, rooms::Receivers receivers);
    void SendSpawn() const;
    void SendPose() const;
    void AddConsoleMessage(std::string_view text, ConsoleColor color);

    void OnPlayerJoined(const RoomPlayer& player) override;
    void OnPlayerLeft(const RoomPlayer& player) override;
    void OnEvent(std::uint8_t code, ByteView payload, int sender) override;
    void OnDisconnected() override;

    Vehicle* TruckOf(int actor) const;
    void AnswerSpawnRequest(int sender);
    void onSpawnPlayer(const SpawnGPGS& spawn, int sender);
    void onChatReceived(const ChatGPGS& chat, int sender);

    Handle<MainGameplay> main_;  // from SetupPlayers on
    Handle<ui::TextList> chat_list_;
    Handle<ui::TextInput> chat_input_;
    Handle<ui::Widget> console_;
    std::optional<double> console_fades_at_;
    double last_time_sent_ = 0;
    std::optional<NextJobGPGS> announced_job_;
    std::set<int> answered_;  // the actors who have asked for this player's truck
};

}  // namespace fw
