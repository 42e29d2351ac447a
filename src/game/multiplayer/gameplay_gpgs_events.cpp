// What the room tells this player. Anyone may have written it.
#include "engine/scene/art.h"
#include "engine/ui/localization.h"
#include "engine/ui/text_list.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/multiplayer/room_text.h"
#include "game/multiplayer/tuning_message.h"
#include "game/profile/level.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"

namespace fw {
namespace {

void Apply(const VehicleHandlerGPGS& pose, Vehicle& truck) {
    truck.ReceivePose({pose.position, Euler(pose.rotation)}, pose.velocity, pose.speed);
}

void Apply(const TrailerHandlerGPGS& pose, Vehicle& truck) {
    if (truck.trailer) truck.trailer->syncRotation = Euler(pose.rotation);
}

void ApplySignal(int code, Vehicle& truck) {
    if (code < kHazardsOn) truck.TurnSignals(code);
    if (code == kHazardsOn || code == kHazardsOff) truck.HazardSignals(code == kHazardsOn);
}

void Apply(const VehicleStatsGPGS& stats, Vehicle& truck) {
    constexpr int kSame = VehicleStatsGPGS::NoChange;
    if (stats.horn != kSame) truck.Horn(stats.horn == 1);
    if (stats.blinkers != kSame) ApplySignal(stats.blinkers, truck);
    if (stats.headlights != kSame)
        stats.headlights == kHeadlightFlash ? truck.Blitz(true) : truck.Headlights(stats.headlights);
    if (stats.stoplights != kSame) truck.StopLights(stats.stoplights != 0);
    if (stats.rearlights != kSame) truck.RearLights(stats.rearlights != 0);
}

void Apply(const VehicleTuningGPGS& tuning, Vehicle& truck) { truck.SetTuning(FromMessage(tuning)); }

void Apply(const ChangeTrailerGPGS& change, Vehicle& truck) { truck.ChangeTrailer(change.trailer); }

template <typename Record>
void ApplyTo(Vehicle* truck, ByteView payload) {
    if (!truck) return;
    if (const std::optional<Record> record = Deserialize<Record>(payload)) Apply(*record, *truck);
}

}  // namespace

void Gameplay_GPGS::OnEvent(std::uint8_t code, ByteView payload, int sender) {
    switch (code) {
        case msg_vehicle: return ApplyTo<VehicleHandlerGPGS>(TruckOf(sender), payload);
        case msg_trailer: return ApplyTo<TrailerHandlerGPGS>(TruckOf(sender), payload);
        case msg_stats: return ApplyTo<VehicleStatsGPGS>(TruckOf(sender), payload);
        case msg_tuning: return ApplyTo<VehicleTuningGPGS>(TruckOf(sender), payload);
        case msg_changetrailer: return ApplyTo<ChangeTrailerGPGS>(TruckOf(sender), payload);
        case msg_spawn:
            if (const auto spawn = Deserialize<SpawnGPGS>(payload)) onSpawnPlayer(*spawn, sender);
            return;
        case msg_nextjob:
            if (const auto job = Deserialize<NextJobGPGS>(payload)) announced_job_ = job;
            return;
        case msg_chat:
            if (const auto chat = Deserialize<ChatGPGS>(payload)) onChatReceived(*chat, sender);
            return;
        case msg_requestspawn: return AnswerSpawnRequest(sender);
        default: return;
    }
}

Vehicle* Gameplay_GPGS::TruckOf(int actor) const {
    const auto found = std::ranges::find_if(players, [&](Vehicle* truck) { return truck->participant_id == actor; });
    return found == players.end() ? nullptr : found->get();
}

// Once for each player, or one of them could make the others exceed the server's rate and be dropped.
void Gameplay_GPGS::AnswerSpawnRequest(int sender) {
    if (!answered_.insert(sender).second) return;
    SendSpawn();
    // The asker had no truck of this player's to put any earlier tuning on.
    SendVehicleTuning();
}

void Gameplay_GPGS::onSpawnPlayer(const SpawnGPGS& spawn, int sender) {
    if (sender == The<RoomClient>().OwnActor() || TruckOf(sender)) return;
    auto& truck = Instantiate(TruckArt(spawn.veh_id)).Require<Vehicle>();
    players.emplace_back(truck);
    truck.participant_id = sender;
    // The server's name for the sender, never the one it writes itself, which could be anyone's.
    const std::vector<RoomPlayer>& room = The<RoomClient>().Players();
    const auto player = std::ranges::find(room, sender, &RoomPlayer::actor);
    truck.username = PlainLine(player == room.end() ? "" : player->name, rooms::kLongestName);
    truck.InitVehicle(VehicleMode::kRemote);
    truck.SpawnTrailer(spawn.cargo_id);
    AddConsoleMessage(truck.username + ' ' + Localize("PlayerIsHere"), ConsoleColor::kGreen);
}

void Gameplay_GPGS::onChatReceived(const ChatGPGS& chat, int sender) {
    const std::string said = PlainLine(chat.msg_text, kLongestChatLine);
    if (said.empty()) return;
    const Vehicle* truck = TruckOf(sender);
    const std::string line = (truck ? truck->username : "") + ": " + said;
    chat_list_->Add(line);
    AddConsoleMessage(line, ConsoleColor::kWhite);
}

// The newcomer waits in the lobby for the room's job.
void Gameplay_GPGS::OnPlayerJoined(const RoomPlayer& /*player*/) {
    if (!players.empty()) SendVehicleTuning();
    Send(SpawnPointMessage{Level::cargo_id, Level::from_city, Level::dest_city, Level::reward}, rooms::Receivers::kAll);
}

void Gameplay_GPGS::OnPlayerLeft(const RoomPlayer& player) {
    answered_.erase(player.actor);
    Vehicle* truck = TruckOf(player.actor);
    if (!truck) return;
    AddConsoleMessage(truck->username + ' ' + Localize("PlayerLeft"), ConsoleColor::kRed);
    std::erase_if(players, [&](const Vehicle* each) { return each == truck; });
    Destroy(truck->Owner());
}

void Gameplay_GPGS::OnDisconnected() { AddConsoleMessage(Localize("RoomLost"), ConsoleColor::kRed); }

}  // namespace fw
