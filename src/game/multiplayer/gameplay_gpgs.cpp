// What this player tells the room.
#include "game/multiplayer/gameplay_gpgs.h"

#include "engine/core/clock.h"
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

constexpr double kSecondsBetweenPoses = 0.25;
constexpr double kConsoleStays = 10;  // seconds after its last line
constexpr double kConsoleFade = 1;
// By ConsoleColor.
constexpr const char* kConsoleColors[] = {"ffffff", "F63A3A", "85F857"};

}  // namespace

void Gameplay_GPGS::SetupPlayers() {
    main_ = MainGameplay::Find();
    const Object& chat = main_->panels.Panel_Multiplayer->Owner();
    chat_list_ = chat.Require<ui::TextList>("textList");
    chat_input_ = chat.Require<ui::TextInput>("mInput");
    console_ = main_->panels.Mp_Top_Panel->Require<ui::Widget>("mp_console");

    auto& client = The<RoomClient>();
    if (!client.IsInRoom()) return OnDisconnected();
    client.AddListener(*this);
    if (Level::host) client.OpenRoom();
    SendSpawn();
    Raise(msg_requestspawn, kRequestSpawnPayload, rooms::Receivers::kOthers);
}

void Gameplay_GPGS::Disconnect() {
    The<RoomClient>().LeaveRoom();
    The<RoomClient>().Disconnect();
}

void Gameplay_GPGS::Raise(RoomEventCode code, ByteView payload, rooms::Receivers receivers) {
    if (The<RoomClient>().IsInRoom()) The<RoomClient>().RaiseEvent(code, payload, receivers);
}

void Gameplay_GPGS::SendSpawn() const {
    Send(SpawnGPGS{main_->truck->veh_id, Level::cargo_id, The<RoomClient>().PlayerName()});
}

void Gameplay_GPGS::SendVehicleTuning() const {
    if (main_) Send(ToMessage(StoredTuning(main_->truck->veh_id)), rooms::Receivers::kAll);
}

void Gameplay_GPGS::OnLateFrame() {
    if (!main_ || !main_->go) return;
    console_->alpha = console_fades_at_ ? Clamp01(1 - SecondsSince(*console_fades_at_) / kConsoleFade) : 0;
    if (SecondsSince(last_time_sent_) <= kSecondsBetweenPoses) return;
    last_time_sent_ = Now();
    SendPose();
}

void Gameplay_GPGS::SendPose() const {
    const Vehicle& truck = *main_->truck;
    const int speed = static_cast<int>(truck.vehicleController->vehicleSpeed_Km);
    Send(VehicleHandlerGPGS{truck.Owner().Position(), truck.Owner().EulerAngles(), truck.rigidbody->Velocity(), speed});
    if (const Trailer* trailer = truck.trailer)
        Send(TrailerHandlerGPGS{trailer->Owner().Position(), trailer->Owner().EulerAngles(), speed});
}

void Gameplay_GPGS::NextJob() {
    if (!announced_job_) {
        const int cargo = DrawRoomCargo();
        const std::vector<CityId>& near = main_->cities[main_->GetCurrCity()]->near_cities_dist_1;
        announced_job_ = {cargo, near[RandomInt(0, std::ssize(near))]};
        Send(*announced_job_);
    }
    const NextJobGPGS job = *std::exchange(announced_job_, std::nullopt);
    main_->StartRoomJob(job.cargo, job.dest_city);
    Send(ChangeTrailerGPGS{job.cargo});
}

void Gameplay_GPGS::SendChatMsg() {
    const std::string line = PlainLine(chat_input_->Value(), kLongestChatLine);
    if (line.empty()) return;
    chat_list_->Add("ME: " + line);
    chat_input_->SetValue("");
    chat_input_->SetSelected(false);
    Send(ChatGPGS{line});
}

void Gameplay_GPGS::AddConsoleMessage(std::string_view text, ConsoleColor color) {
    main_->hud.mp_info_list->Add(fmt::format("[{}]{}[-]", kConsoleColors[static_cast<int>(color)], text));
    console_fades_at_ = Now() + kConsoleStays;
}

}  // namespace fw
