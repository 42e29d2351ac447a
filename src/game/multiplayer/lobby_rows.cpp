/*
 * Fills the rows of the lobby's job and room lists and passes their clicks on to the lobby. A job
 * row hands over its id through SelecJob and keeps its own highlight, while a room row keeps a
 * copy of its RoomInfo and asks to join by name.
 */
#include "game/multiplayer/lobby_rows.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/gameplay/career/prices.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/multiplayer/room_text.h"
#include "game/profile/company.h"

namespace fw {
namespace {

constexpr Color kSelectedColor{1, 0.184, 0.184};
constexpr Color kUnselectedColor{0.22, 0.353, 0.573};
constexpr double kUnjoinableAlpha = 0.45;

void Write(const Object& row, std::string_view label, std::string_view text) {
    row.Require<ui::Label>(label).SetText(text);
}

}  // namespace

void UIJobMenu::Setup(MainMenu_GPGS& lobby, int id, const RoomJob& offer) {
    lobby_ = lobby;
    id_ = id;
    job = offer;
    Write(Owner(), "from_city", CityName(job.from_city));
    Write(Owner(), "dest_city", CityName(job.dest_city));
    Write(Owner(), "job_title", Company::GetCargoName(job.cargo));
    Write(Owner(), "reward_label", Euros(job.reward));
    Owner().Require<ui::Button>().on_click.Connect([this] { OnClick(); });
    Unselect();
}

void UIJobMenu::Select() {
    // SelecJob unselects all job rows, this one included, so the highlight must be set after it.
    lobby_->SelecJob(id_);
    ShowSelected(true);
}

void UIJobMenu::ShowSelected(bool selected) {
    selected_ = selected;
    Owner().Require<ui::Button>().color = selected ? kSelectedColor : kUnselectedColor;
}

void UIRoom::Setup(MainMenu_GPGS& lobby, const RoomInfo& room) {
    lobby_ = lobby;
    room_ = room;
    Write(Owner(), "val_room_name", PlainLine(room.name, rooms::kLongestName));
    Write(Owner(), "val_room_players", std::to_string(room.players));
    Write(Owner(), "val_room_maxplayers", std::to_string(room.max_players));
    auto& button = Owner().Require<ui::Button>();
    button.on_click.Connect([this] { OnClick(); });
    if (IsFull() || !room.open) button.alpha = kUnjoinableAlpha;
}

void UIRoom::OnClick() const {
    // Only a full room is stopped here. A closed one looks dimmed too, but a click on it still
    // asks to join, as it may have opened since the row was made.
    if (!IsFull()) lobby_->ConnectRoom(room_.name);
}

}  // namespace fw
