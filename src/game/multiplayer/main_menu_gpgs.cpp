/*
 * Runs the lobby from the first connection to the start of the game. Requests go through Ask,
 * which connects if needed, and their outcome comes back later through the listener methods. A
 * creator picks a drawn job, and OnJoinedRoom starts the game with it. A guest only changes panel
 * there and starts in OnEvent, once the room's job arrives. Both paths end in StartGame, which
 * puts the job into Level before the game begins.
 */
#include "game/multiplayer/main_menu_gpgs.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/text_input.h"
#include "game/multiplayer/lobby_rows.h"
#include "game/multiplayer/room_messages.h"
#include "game/profile/level.h"
#include "game/services/local_servers.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/version.h"

namespace fw {
namespace {

constexpr int kJobsOffered = 20;

template <typename Row>
Row& AddRow(std::vector<Handle<Row>>& rows, Object& grid, const std::string& template_name) {
    Object& row = ui::AddFromTemplate(grid, "menu/multiplayer.yaml", template_name, {});
    return *rows.emplace_back(row.Add<Row>());
}

template <typename Row>
void RemoveRows(std::vector<Handle<Row>>& rows) {
    // The list is emptied before the first row is destroyed, so it never holds rows that are going
    // away.
    for (Row* row : std::exchange(rows, {})) {
        row->Owner().SetActive(false);
        Destroy(row->Owner());
    }
}

}  // namespace

void MainMenu_GPGS::OnCreate() {
    const Object& scripts = Owner();
    main_menu_ = scripts.Require<MainMenu>();
    jobs_grid_ = scripts.Require("jobs_grid_parent/items");
    rooms_grid_ = scripts.Require("rooms_grid_parent/items");
    btn_invite_ = scripts.Require("btn_invite");
    notice_ = scripts.Require("lobby_notice");
    notice_text_ = scripts.Require<ui::Label>("lobby_notice_text");
    val_room_name_ = scripts.Require<ui::TextInput>("val_room_name");
    val_custom_room_ = scripts.Require<ui::TextInput>("val_custom_room");
    val_user_name_ = scripts.Require<ui::TextInput>("val_user_name");
}

void MainMenu_GPGS::Init() {
    auto& client = The<RoomClient>();
    // Makes repeated calls harmless, which lets Ask, ShowRooms and RefreshRooms call this each
    // time.
    if (client.IsOnline()) return;
    val_user_name_->SetValue(Level::GetMPUsername());
    client.SetPlayerName(Level::GetMPUsername());
    client.Connect(RoomServerAddress(), kGameVersion);
    client.JoinLobby();
}

void MainMenu_GPGS::Disconnect() {
    joined_room_ = false;
    The<RoomClient>().LeaveRoom();
}

void MainMenu_GPGS::OnDisconnectFromMaster() {
    // Cleared first, so that a disconnection that follows from this is not taken for a guest
    // losing the room.
    joined_room_ = false;
    The<RoomClient>().LeaveLobby();
    The<RoomClient>().Disconnect();
}

void MainMenu_GPGS::OnDisconnected() {
    // A guest waiting for the room's job goes back to the multiplayer panel.
    if (std::exchange(joined_room_, false) && !Level::host && !spawnpos_received_)
        main_menu_->SetPanel(PanelName::Panel_Multiplayer);
    ListRooms(false);
    // The flag was set by OnRefused, and exchange uses it up. A full server is thus still named
    // after it has dropped the connection, while the next loss reads as unreachable.
    Notify(std::exchange(is_server_full_, false) ? "ServerFull" : "RoomServerUnreachable");
}

// The text is stored before the request is made, because OnRefused reads it when the answer comes.
// Only the pointer is kept, so pass a string literal. The old notice goes before Init, so that one
// raised while connecting stays visible.
RoomClient& MainMenu_GPGS::Ask(const char* text_if_refused) {
    text_if_refused_ = text_if_refused;
    ClearNotice();
    Init();
    return The<RoomClient>();
}

void MainMenu_GPGS::OnRefused(const std::string& reason) {
    LogInfo("The room server refused: {}", rooms::FitName(reason));
    // A busy server turns newcomers away, and then lets them go.
    is_server_full_ = reason == rooms::kServerFull;
    // The second click of a double click is refused, while the first has succeeded.
    if (!The<RoomClient>().IsInRoom()) Notify(is_server_full_ ? "ServerFull" : text_if_refused_);
}

void MainMenu_GPGS::Notify(const char* text_key) {
    notice_text_->SetKey(text_key);
    notice_->SetActive(true);
}

void MainMenu_GPGS::ClearNotice() { notice_->SetActive(false); }

void MainMenu_GPGS::GenerateRandomJobs() {
    RemoveRows(uiJobs_);
    // Hidden until a job of the new list is selected.
    btn_invite_->SetActive(false);
    // The id is also the row's index in uiJobs_, from 0 to 19, and CreateRoom and OnJoinedRoom
    // look the job up by it.
    for (int id = 0; id < kJobsOffered; ++id)
        AddRow(uiJobs_, *jobs_grid_, "room_job_row").Setup(*this, id, DrawRoomJob());
}

void MainMenu_GPGS::SelecJob(int id) {
    btn_invite_->SetActive(true);
    selected_job_ = id;
    for (UIJobMenu* row : uiJobs_) row->Unselect();
}

void MainMenu_GPGS::CreateRoom() {
    if (room_name_.empty()) room_name_ = MadeRoomName(uiJobs_.at(selected_job_)->job);
    // Upper case here and in ConnectCustomRoom lets a guest type the name in any case: "alps" and
    // "Alps" both become "ALPS".
    Ask("RoomNameTaken").CreateRoom(ToUpper(room_name_), rooms::kLargestRoom);
}

void MainMenu_GPGS::ShowRooms() {
    Init();
    ListRooms(false);
}

void MainMenu_GPGS::RefreshRooms() {
    ClearNotice();
    Init();
    ListRooms(true);
}

void MainMenu_GPGS::ListRooms(bool closed_too) {
    RemoveRows(uiRooms_);
    for (const RoomInfo& room : The<RoomClient>().RoomList())
        if (room.open || closed_too) AddRow(uiRooms_, *rooms_grid_, "room_row").Setup(*this, room);
}

void MainMenu_GPGS::ConnectRoom(const std::string& name) { Ask("RoomNotJoined").JoinRoom(name); }
void MainMenu_GPGS::ConnectCustomRoom() { ConnectRoom(ToUpper(custom_room_)); }
void MainMenu_GPGS::JoinRandom() { Ask("NoRoomOpen").JoinRandomRoom(); }

void MainMenu_GPGS::ChangeRoomName() { room_name_ = val_room_name_->Value(); }
void MainMenu_GPGS::ChangeCustomRoom() { custom_room_ = val_custom_room_->Value(); }

// Level keeps the name for the next Init, and the client takes it for the present connection.
void MainMenu_GPGS::ChangeUserName() {
    Level::SetMPUsername(val_user_name_->Value());
    The<RoomClient>().SetPlayerName(val_user_name_->Value());
}

void MainMenu_GPGS::OnJoinedRoom() {
    // Only the first call for a room counts, so the game is not started twice.
    if (std::exchange(joined_room_, true)) return;
    if (Level::host) return StartGame(uiJobs_.at(selected_job_)->job);
    main_menu_->SetPanel(PanelName::Panel_Multiplayer_Lobby);
}

void MainMenu_GPGS::OnEvent(std::uint8_t code, ByteView payload, int /*sender*/) {
    // Only a guest waits for the job, and only its first copy counts.
    if (code != msg_init || !joined_room_ || Level::host || spawnpos_received_) return;
    if (const auto job = Deserialize<SpawnPointMessage>(payload)) {
        // Set only after the payload has been read, so a malformed copy leaves the guest waiting
        // for the next one.
        spawnpos_received_ = true;
        StartGame({job->from_city, job->dest_city, job->cargo, job->reward});
    }
}

// Level is filled first because the running game sends these same values to later newcomers.
void MainMenu_GPGS::StartGame(const RoomJob& job) {
    Level::from_city = job.from_city;
    Level::dest_city = job.dest_city;
    Level::cargo_id = job.cargo;
    Level::reward = job.reward;
    main_menu_->StartGame();
}

}  // namespace fw
