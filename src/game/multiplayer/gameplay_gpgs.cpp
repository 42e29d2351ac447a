// What this player tells the room.
#include "game/multiplayer/gameplay_gpgs.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_list.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/room_jobs.h"
#include "game/multiplayer/room_text.h"
#include "game/multiplayer/tuning_message.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// At 60 frames a second, about one frame in fifteen sends a pose.
constexpr double kSecondsBetweenPoses = 0.25;

}  // namespace

// Looks up the chat's parts before anything else, then joins in. The listener is added before the
// spawn request goes out, so that it is there when the others answer. Outside a room it ends in
// OnDisconnected, and nothing is sent.
void Gameplay_GPGS::SetupPlayers() {
    main = MainGameplay::Find();
    const Object& chat = main->panels.Panel_Multiplayer->Owner();
    textList = chat.Require<ui::TextList>("textList");
    mInput = chat.Require<ui::TextInput>("mInput");
    hud_parent = chat.Parent()->Require("hud_parent");

    auto& client = The<RoomClient>();
    if (!client.IsInRoom()) return OnDisconnected();
    client.AddListener(*this);
    if (Level::host) client.OpenRoom();
    SendSpawn();
    LogInfo("Setup User Name : {}", client.PlayerName());
    Raise(msg_requestspawn, kRequestSpawnPayload, rooms::Receivers::kOthers);
}

void Gameplay_GPGS::Disconnect() {
    // The room is left first, while there is still a connection to do it over.
    The<RoomClient>().LeaveRoom();
    The<RoomClient>().Disconnect();
}

// Outside a room the event is dropped without a word, so callers need not check.
void Gameplay_GPGS::Raise(RoomEventCode code, ByteView payload, rooms::Receivers receivers) {
    if (The<RoomClient>().IsInRoom()) The<RoomClient>().RaiseEvent(code, payload, receivers);
}

void Gameplay_GPGS::SendSpawn() const {
    Send(SpawnGPGS{
        .veh_id = main->truck->veh_id, .cargo_id = Level::cargo_id, .username = The<RoomClient>().PlayerName()});
}

void Gameplay_GPGS::SendVehicleStats(int m_horn, int m_blinkers, int m_headlights, int m_stoplights, int m_rearlights) {
    Send(VehicleStatsGPGS{.horn = m_horn,
                          .blinkers = m_blinkers,
                          .headlights = m_headlights,
                          .stoplights = m_stoplights,
                          .rearlights = m_rearlights});
}

// The tuning is read from what is stored for this truck's id, not from the truck itself, so a
// change must be stored before the call.
void Gameplay_GPGS::SendVehicleTuning() const {
    if (main) Send(ToMessage(StoredTuning(main->truck->veh_id)), rooms::Receivers::kAll);
}

// Nothing happens until the game is under way. The name labels move every frame, while poses wait
// for their interval.
void Gameplay_GPGS::OnLateFrame() {
    if (!main || !main->go) return;
    MoveNameLabels();
    if (SecondsSince(last_time_sent) <= kSecondsBetweenPoses) return;
    last_time_sent = Now();
    SendPose();
}

void Gameplay_GPGS::SendPose() const {
    const Vehicle& truck = *main->truck;
    // The fraction is cut off: 63.9 km/h is sent as 63. The trailer's record carries the truck's
    // speed too.
    const int speed = static_cast<int>(truck.vehicleController->vehicleSpeed_Km);
    auto pose = PoseRecord<VehicleHandlerGPGS>(truck.Owner().Position(), truck.Owner().EulerAngles(), speed);
    const Vec3 velocity = truck.rigidbody->Velocity();
    std::tie(pose.velocityX, pose.velocityY, pose.velocityZ) = std::tuple(velocity.x, velocity.y, velocity.z);
    Send(pose);
    if (const Trailer* trailer = truck.trailer)
        Send(PoseRecord<TrailerHandlerGPGS>(trailer->Owner().Position(), trailer->Owner().EulerAngles(), speed));
}

// A cargo of -1 means that no job is waiting: this player then draws one, starts it and tells the
// room. The current city must have a near city to draw from. A waiting job is started instead and
// cleared, so that the next call does not start it again.
void Gameplay_GPGS::NextJob() {
    if (nextjob_cargo == -1) {
        const std::vector<CityId>& near = main->cities[main->GetCurrCity()]->near_cities_dist_1;
        const NextJobGPGS drawn{.cargo = DrawRoomCargo(), .dest_city = near[RandomInt(0, std::ssize(near))]};
        main->StartRoomJob(drawn.cargo, drawn.dest_city);
        Send(drawn);
    } else {
        main->StartRoomJob(nextjob_cargo, nextjob_city);
        nextjob_cargo = nextjob_city = -1;
    }
    // Comes after StartRoomJob in both cases, because it reads the cargo from the current job.
    Send(ChangeTrailerGPGS{.trailer = main->current_job->job_cargo});
}

void Gameplay_GPGS::SendChatMsg() {
    if (!textList) return;
    const std::string line = PlainLine(mInput->Value(), kLongestChatLine);
    // A line with nothing left after PlainLine is not sent, and the input keeps its text and
    // focus.
    if (line.empty()) return;
    textList->Add("ME: " + line);
    mInput->SetValue("");
    mInput->SetSelected(false);
    Send(ChatGPGS{.msg_text = line});
}

bool Gameplay_GPGS::IsChatOpen() const { return main && main->panels.Panel_Multiplayer->active; }

void Gameplay_GPGS::OpenChat(bool open) {
    if (!main) return;
    FlyPanel& chat = *main->panels.Panel_Multiplayer;
    open ? chat.Show(false) : chat.Hide(false);
    // The input gains and loses the focus together with the panel.
    if (mInput) mInput->SetSelected(open);
}

void Gameplay_GPGS::AddConsoleMessage(std::string_view m_msg, int m_color) {
    // Colour 1 is red, 2 is green and any other value white. The code in brackets colours the text
    // up to the closing [-].
    const char* color = m_color == 1 ? "[F63A3A]" : m_color == 2 ? "[85F857]" : "[ffffff]";
    main->hud.mp_info_list->Add(fmt::format("{}{}[-]", color, m_msg));
}

}  // namespace fw
