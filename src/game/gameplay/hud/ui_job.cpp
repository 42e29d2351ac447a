/*
 * Fills and reads the rows of the job list, which are found by number as job_0, job_1 and so on.
 * AddToRows has to run before RowOf, which looks for the component that it adds. SetValues then
 * stores the offer that TakeJob and SetJob later hand to the game.
 */
#include "game/gameplay/hud/ui_job.h"

#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/company.h"

namespace fw {
namespace {

constexpr Color kSpecialJob = Color::Bytes(180, 111, 33);
constexpr Color kLockedJob = Color::Bytes(62, 62, 62);

std::string RowName(int index) { return "job_" + std::to_string(index); }

}  // namespace

void UIJob::AddToRows(const Object& panel) {
    for (int index = 0; index < kRowCount; ++index) panel.Require(RowName(index)).Add<UIJob>();
}

UIJob& UIJob::RowOf(const Object& panel, int index) { return panel.Require<UIJob>(RowName(index)); }

void UIJob::SetValues(Job* offer, RewardStyle style) {
    job = offer;
    Owner().SetActive(offer != nullptr);
    // An empty row keeps its old texts and picture, unseen, until the next offer replaces them.
    if (!offer) return;

    const auto write = [&](std::string_view label, const std::string& text) {
        Owner().Require<ui::Label>(label).SetText(text);
    };
    write("job_cargo", Company::GetCargoName(offer->job_cargo));
    write("dest_city", ToUpper(CityName(offer->dest_city_id)));
    write("distance", FormatNumber(offer->distance, "##,###") + " Km");
    write("reward", style == RewardStyle::kGrouped ? Euros(offer->reward) : std::to_string(offer->reward) + " €");

    auto& picture = Owner().Require<ui::Picture>("trailer_pic");
    // A row shows one offer after another, so the picture of the last one is dropped before the
    // new path is set.
    picture.texture = nullptr;
    picture.art_path = "Trailers_Pics/trailer" + std::to_string(offer->job_cargo);
}

void UIJob::SetTakeable(bool takeable) const {
    Owner().Require<ui::Widget>().color = takeable ? kSpecialJob : kLockedJob;
    Owner().Require("take").SetActive(takeable);
    Owner().Require("cant_take").SetActive(!takeable);
}

// Follows the stored pointer, so the row has to hold an offer. SetJob only passes the pointer on.
void UIJob::TakeJob(MainGameplay& main) const { main.TakeJob(*job); }

void UIJob::SetJob(MainGameplay& main) const { main.temp_job = job; }

}  // namespace fw
