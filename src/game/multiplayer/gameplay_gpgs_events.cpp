// What the room tells this player. Anyone may have written it.
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/art.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/panel_file.h"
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

// One day, counted from the moment the label is made.
constexpr double kNameLabelShown = 86400;  // seconds

void Apply(const VehicleHandlerGPGS& pose, Vehicle& truck) {
    const Vec3 position{pose.positionX, pose.positionY, pose.positionZ};
    const Quat rotation = Euler(pose.rotationX, pose.rotationY, pose.rotationZ);
    truck.ReceivePose({position, rotation}, {pose.velocityX, pose.velocityY, pose.velocityZ}, pose.speed);
}

// Only the rotation is used, because the trailer's position and speed in the record are not
// applied. A truck that pulls no trailer ignores the event.
void Apply(const TrailerHandlerGPGS& pose, Vehicle& truck) {
    if (truck.trailer) truck.trailer->syncRotation = Euler(pose.rotationX, pose.rotationY, pose.rotationZ);
}

// Codes below 10 are a side and go straight to TurnSignals. 10 switches the hazards on and 20
// switches them off, while a code such as 15 matches neither test and changes nothing.
void ApplySignal(int code, Vehicle& truck) {
    if (code < kHazardsOn) truck.TurnSignals(code);
    if (code == kHazardsOn || code == kHazardsOff) truck.HazardSignals(code == kHazardsOn);
}

// The shared gate for events about a truck that is already here. An event is dropped without a
// word when its sender has no truck yet, as before the spawn has arrived, or when Deserialize
// rejects the payload.
template <typename Record, typename Apply>
void ApplyTo(Vehicle* truck, ByteView payload, Apply apply) {
    if (!truck) return;
    if (const std::optional<Record> record = Deserialize<Record>(payload)) apply(*record, *truck);
}

// The label of a remote truck on the HUD, and until when it shows.
struct NameLabel : Component {
    Handle<Object> anchor;
    // On the clock of Now().
    double shown_until = 0;
};

}  // namespace

// Truck events find their truck by the sender of the event and not by anything in the payload, so
// a record cannot steer another player's truck. Spawn, next job and chat need no truck and are
// read here directly.
void Gameplay_GPGS::OnEvent(std::uint8_t code, ByteView payload, int sender) {
    switch (code) {
        case msg_vehicle:
            return ApplyTo<VehicleHandlerGPGS>(TruckOf(sender), payload,
                                               [](const auto& pose, Vehicle& truck) { Apply(pose, truck); });
        case msg_trailer:
            return ApplyTo<TrailerHandlerGPGS>(TruckOf(sender), payload,
                                               [](const auto& pose, Vehicle& truck) { Apply(pose, truck); });
        case msg_stats: return ApplyTo<VehicleStatsGPGS>(TruckOf(sender), payload, onVehStatsReceived);
        case msg_tuning: return ApplyTo<VehicleTuningGPGS>(TruckOf(sender), payload, onVehTuningReceived);
        case msg_changetrailer: return ApplyTo<ChangeTrailerGPGS>(TruckOf(sender), payload, onChangeTrailerReceived);
        case msg_spawn:
            if (const auto spawn = Deserialize<SpawnGPGS>(payload)) onSpawnPlayer(*spawn, sender);
            return;
        case msg_nextjob:
            if (const auto job = Deserialize<NextJobGPGS>(payload)) onNextJobReceived(*job);
            return;
        case msg_chat:
            if (const auto chat = Deserialize<ChatGPGS>(payload)) {
                onChatReceived(*chat, sender);
                LogInfo("Received Chat Message");
            }
            return;
        case msg_requestspawn: return AnswerSpawnRequest(sender);
        // msg_init ends here too: OnPlayerJoined sends it to the whole room, but it matters only
        // to a guest in the lobby.
        default: return;
    }
}

// Null for this player's own actor and for anyone whose spawn has not arrived, so callers must
// test the result. onSpawnPlayer keeps actors unique in the list, which makes the first match the
// only one.
Vehicle* Gameplay_GPGS::TruckOf(int actor) const {
    const auto found = std::ranges::find_if(players, [&](Vehicle* truck) { return truck->participant_id == actor; });
    return found == players.end() ? nullptr : found->get();
}

// Once for each player, or one of them could make the others exceed the server's rate and be dropped.
void Gameplay_GPGS::AnswerSpawnRequest(int sender) {
    // insert reports false for an actor already in the set. If actor 3 asks twice, the first
    // request is answered and the second ends here, until OnPlayerLeft forgets the actor.
    if (!answered_.insert(sender).second) return;
    // The spawn has to go first, since the receiver drops a tuning whose sender has no truck
    // there.
    SendSpawn();
    // The asker had no truck of this player's to put any earlier tuning on.
    SendVehicleTuning();
}

// The fields are independent, and one that holds NoChange leaves its part of the truck as it is.
// With horn 1 and -50 in the rest, only Horn(true) is called.
void Gameplay_GPGS::onVehStatsReceived(const VehicleStatsGPGS& stats, Vehicle& truck) {
    constexpr int kSame = VehicleStatsGPGS::NoChange;
    if (stats.horn != kSame) truck.Horn(stats.horn == 1);
    if (stats.blinkers != kSame) ApplySignal(stats.blinkers, truck);
    // 5 is a flash and goes to Blitz; any other value is passed on as the headlight phase.
    if (stats.headlights != kSame)
        stats.headlights == kHeadlightFlash ? truck.Blitz(true) : truck.Headlights(stats.headlights);
    if (stats.stoplights != kSame) truck.StopLights(stats.stoplights != 0);
    if (stats.rearlights != kSame) truck.RearLights(stats.rearlights != 0);
}

void Gameplay_GPGS::onVehTuningReceived(const VehicleTuningGPGS& tuning, Vehicle& truck) {
    truck.SetTuning(FromMessage(tuning));
}

void Gameplay_GPGS::onChangeTrailerReceived(const ChangeTrailerGPGS& change, Vehicle& truck) {
    // The trailer is given as a cargo number, which IsSound has already checked with IsCargo.
    truck.ChangeTrailer(change.trailer);
    LogInfo("Received Change Trailer");
}

// Replaces the -1 that stands for no announced job. A later announcement overwrites an earlier
// one.
void Gameplay_GPGS::onNextJobReceived(const NextJobGPGS& job) {
    nextjob_cargo = job.cargo;
    nextjob_city = job.dest_city;
    LogInfo("Received Next Job");
}

void Gameplay_GPGS::onSpawnPlayer(const SpawnGPGS& spawn, int sender) {
    // This player's own truck is already driven here. A second truck for the same actor would
    // never be found by TruckOf, so it would get no poses and would stay behind when the player
    // leaves.
    if (sender == The<RoomClient>().OwnActor() || TruckOf(sender)) return;
    // IsSound has limited veh_id to 0 up to total_trucks - 1 before this call.
    auto& truck = Instantiate(TruckArt(spawn.veh_id)).Require<Vehicle>();
    players.emplace_back(truck);
    // The key by which TruckOf matches all later events of this sender.
    truck.participant_id = sender;
    // The server's name for the sender, never the one it writes itself, which could be anyone's.
    const std::vector<RoomPlayer>& room = The<RoomClient>().Players();
    // A sender who is not in the room's list gets an empty name.
    const auto player = std::ranges::find(room, sender, &RoomPlayer::actor);
    truck.username = PlainLine(player == room.end() ? "" : player->name, rooms::kLongestName);
    truck.veh_id = spawn.veh_id;
    truck.main = main;
    truck.InitVehicle(VehicleMode::Remote);
    truck.SpawnTrailer(spawn.cargo_id);
    truck.ApplyTuning();
    // Comes after the name is set, because the label copies truck.username once and does not
    // follow later changes.
    AddNameLabel(truck);
    LogInfo("Player Username - {} Count : {}", players.size(), truck.username);
    LogInfo("Spawn Message : {}", PlainLine(spawn.username, rooms::kLongestName));
    LogInfo("Local User Name : {}", The<RoomClient>().PlayerName());
}

void Gameplay_GPGS::AddNameLabel(Vehicle& truck) {
    // Without a HUD the truck simply has no label. MoveNameLabels and OnPlayerLeft both test
    // hud_text for that reason.
    if (!hud_parent) return;
    Object& label = ui::AddFromTemplate(*hud_parent, "hud/radio.yaml", "player_name", {});
    label.Require<ui::Label>().SetText(truck.username);
    NameLabel& follows = label.Add<NameLabel>();
    follows.anchor = truck.hud_text_pos;
    follows.shown_until = Now() + kNameLabelShown;
    truck.hud_text = label.Require<ui::Label>();
}

// Over the anchor of each remote truck, while the truck shows its name.
void Gameplay_GPGS::MoveNameLabels() const {
    const Camera* camera = Camera::Main();
    for (const Vehicle* truck : players) {
        if (!truck->hud_text) continue;
        ui::Label& label = *truck->hud_text;
        const NameLabel& follows = label.Owner().Require<NameLabel>();
        // Empty without a main camera or an anchor, or when WorldToScreen yields no place. The
        // label is then hidden.
        const std::optional<Vec2> place =
            camera && follows.anchor ? camera->WorldToScreen(follows.anchor->Position()) : std::nullopt;
        // The order matters: place is set only if the anchor exists, so the anchor may be followed
        // once place has been tested.
        const bool shown = place && follows.anchor->IsActive() && Now() < follows.shown_until;
        label.Owner().SetActive(shown);
        if (shown) label.MoveToScreen(*place);
    }
}

void Gameplay_GPGS::onChatReceived(const ChatGPGS& chat, int sender) {
    if (!textList) return;
    const std::string said = PlainLine(chat.msg_text, kLongestChatLine);
    LogInfo("Chat Message is: {}", said);
    // Tested after PlainLine, so a text of which nothing remains does not leave a bare name in the
    // chat.
    if (said.empty()) return;
    const Vehicle* truck = TruckOf(sender);
    // A truck named Max gives "Max: hello"; a sender without a truck here gives ": hello".
    const std::string line = (truck ? truck->username : "") + ": " + said;
    textList->Add(line);
    AddConsoleMessage(line, 0);
}

// The newcomer waits in the lobby for the room's job.
void Gameplay_GPGS::OnPlayerJoined(const RoomPlayer& player) {
    LogInfo("{} has joined the Room", player.name);
    for (Vehicle* truck : players) truck->ApplyTuning();
    // Each player whose game is running sends this, not just the room's creator, so a newcomer may
    // get several copies. The lobby's OnEvent takes the first one it can read.
    Send(SpawnPointMessage{.cargo = Level::cargo_id,
                           .from_city = Level::from_city,
                           .dest_city = Level::dest_city,
                           .reward = Level::reward},
         rooms::Receivers::kAll);
}

void Gameplay_GPGS::OnPlayerLeft(const RoomPlayer& player) {
    LogInfo("{} has disconnected", player.name);
    // Done before the truck is looked up, so that an actor who asked but never spawned is
    // forgotten as well.
    answered_.erase(player.actor);
    Vehicle* truck = TruckOf(player.actor);
    if (!truck) return;
    AddConsoleMessage(truck->username + ' ' + Localize("PlayerLeft"), 1);
    // The label hangs under the HUD and not under the truck, so it has to be destroyed separately.
    if (truck->hud_text) Destroy(truck->hud_text->Owner());
    // Taken out of the list before it is destroyed, so that no later loop over players meets it.
    std::erase_if(players, [&](const Vehicle* each) { return each == truck; });
    Destroy(truck->Owner());
}

// Without it the player would take the empty road for a quiet room, and go on typing to nobody.
void Gameplay_GPGS::OnDisconnected() { AddConsoleMessage(Localize("RoomLost"), 1); }

}  // namespace fw
