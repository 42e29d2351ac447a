// A job from the warehouse's list to its pay.
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/art.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/hud/job_list.h"
#include "game/gameplay/hud/result_panels.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/services/achievements_wrapper.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"
#include "game/world/point.h"

namespace fw {
namespace {

constexpr double kParkedKingPinHeight = 1.35;  // metres, on the landing gear
constexpr double kDeliveredTrailerStays = 5;   // seconds

// Stands in when a room's terms promise no reward; a promised reward, even zero, is used as it is.
constexpr int kRoomReward = 10000;
constexpr int kShortestRoomJob = 490;  // km
constexpr int kLongestRoomJob = 719;

// The stored progress of the tutorial.

}  // namespace

// In a room this returns at once, so no warehouse points are built there. Otherwise the old points
// go first, even when the new place is not a city, which leaves points_warehouse empty outside
// cities.
void MainGameplay::LoadCityThings(bool is_city) {
    if (Level::multiplayer) return;
    for (Object* point : points_warehouse) Destroy(point);
    points_warehouse.clear();
    if (!is_city) return;

    // Each company of the current city gets a point at its own pose and a fresh set of offers.
    for (Company* company : cities[GetCurrCity()]->companies) {
        Object& point = Instantiate("Points/point_warehouse", company->Owner().WorldPose());
        point.GetInTree<Point>()->company = company;
        points_warehouse.emplace_back(point);
        // The job being driven is spared, because current_job still refers to it and its reward,
        // distance and destination are read until EndJob.
        for (Job* old_offer : company->Owner().AllInTree<Job>())
            if (old_offer != current_job.get()) Destroy(old_offer->Owner());
        company->GenerateAllJobs();
    }
}

// Opens the warehouse's first panel and notes the company. The id is an index into the current
// city's companies, and ShowJobList reads it again later.
void MainGameplay::PointWarehouse(int company_id) {
    state_->current_company_id = company_id;
    panels.Panel_Warehouse_0->Show(true);
    anypanel_open = true;
    SetSlowedDown(true);
}

// Relies on the id that PointWarehouse stored. An index outside the city's company list makes at()
// throw.
void MainGameplay::ShowJobList() {
    HidePoints();
    const Company& company = *cities[GetCurrCity()]->companies.at(state_->current_company_id);
    FillJobList(panels.Panel_Warehouse_1->Owner(), company, Level::GetLevel(), truck->Owner(), isMultipleAxes());
    Hold(*panels.Panel_Warehouse_1);
}

// Returns the trailer that the truck couples: of a double set, the first.
Trailer& MainGameplay::SpawnTrailer(int cargo, const Pose& pose) {
    // The previous trailer is destroyed before spawned_trailer is pointed at the new one, since
    // the old object could no longer be reached through it afterwards.
    Destroy(spawned_trailer);
    spawned_trailer = Instantiate(TrailerArt(cargo), pose);
    spawned_trailer->Require<IAttachable>().Init(false);
    return *spawned_trailer->GetInTree<Trailer>();
}

// Accepts an offer from a warehouse. The trailer is parked at the company's spawn spot and not
// coupled, unlike in StartJobOnTheRoad. The job must have a company, because the spot is read from
// it.
void MainGameplay::TakeJob(Job& job) {
    current_job = job;
    const Pose& spot = job.company->trailer_spawn->WorldPose();
    // The spawn spot lies on the ground, while the trailer is placed by its king pin. With the
    // spot at a height of 10 m, the trailer is created at 11.35 m.
    const Trailer& first = SpawnTrailer(job.job_cargo, {spot.position + kUp * kParkedKingPinHeight, spot.rotation});
    for (SoundController* sound : spawned_trailer->AllInTree<SoundController>()) sound->playsounds = false;

    // A load point may remain from a job that was taken earlier and not picked up, so it is
    // removed before the new one is made.
    Destroy(state_->current_point_load);
    state_->current_point_load = Instantiate("Points/point_load", first.Owner().WorldPose());
    minimap->SetTrailerPickupPos(spot.position);
    // A new job starts with a clean record; JobComplete hands this flag to ExperienceFor.
    truck->flag_no_damage = true;

    ReturnToDriving();
    if (Level::GetTutorial() <= Level::kTutorialWelcomed) {
        HideMainPanels(false);
        cinematic_intro->ShowTrailer();
    }
}

// Begins a job with its trailer already coupled, for a restored save or a room. The job gets an
// object of its own and no company, which is how EndJob knows that it has to destroy it. The truck
// must exist, since the trailer is put at its attach point.
void MainGameplay::StartJobOnTheRoad(const JobTerms& terms, const Quat& trailer_rotation) {
    Job& job = NewObject("Job").Add<Job>();
    job.CreateJob(terms.cargo, terms.dest_city, terms.dest_company, terms.reward, nullptr);
    // Set after CreateJob so that the distance in the terms is the one that stays, for the
    // experience and for the next save.
    job.distance = terms.distance;
    current_job = job;
    Couple(SpawnTrailer(terms.cargo, {truck->ref_trailer_attach->Position(), trailer_rotation}));
}

// Replaces a running job, if there is one, with a room job of random length. EndJob has to come
// first, because it detaches the old trailer and clears current_job before the new ones are set.
void MainGameplay::StartRoomJob(int cargo, int dest_city, std::optional<int> promised_reward) {
    if (current_job) EndJob();
    const double distance = RandomInt(kShortestRoomJob, kLongestRoomJob + 1);
    StartJobOnTheRoad(
        {.cargo = cargo, .dest_city = dest_city, .distance = distance, .reward = promised_reward.value_or(kRoomReward)},
        Yaw(truck->Owner().Heading()));
}

// Needs a current job. Both ids are indexes, the city into cities and the company into that city's
// list, and at() throws if either is out of range.
const Company& MainGameplay::Destination() const {
    return *cities.at(current_job->dest_city_id)->companies.at(current_job->dest_company_id);
}

// Moves the job from fetching to delivering: the load point goes, and an unload point appears at
// the destination. It can be called again, since the old unload point is replaced and not doubled.
void MainGameplay::UpdateDashbaord() {
    if (!current_job) return;
    Destroy(state_->current_point_load);
    // Switched off before it is destroyed, so that it is out of play without depending on when the
    // destruction takes effect.
    if (state_->current_point_unload) state_->current_point_unload->SetActive(false);
    Destroy(state_->current_point_unload);
    state_->current_point_unload = Instantiate("Points/point_unload", Destination().unload_point->WorldPose());
    RecalculateMinimap();
    if (!Level::multiplayer) hud.btn_cancel_job->SetActive(true);
    pause_menu->ShowJobInfo(current_job);

    // The last tutorial panel appears with the first job that gets this far. The stage is stored
    // at once, so the next call skips it.
    if (!Level::multiplayer && Level::GetTutorial() < Level::kTutorialDone) {
        panels.Panel_Tutorial_3->Show(true);
        Level::SetTutorial(Level::kTutorialDone);
    }
}

// There is a route to draw only while a job runs and its trailer is coupled; otherwise the minimap
// is left as it is.
void MainGameplay::RecalculateMinimap() {
    if (!current_job || !truck->trailer) return;
    minimap->NewDestination(Destination().minimap_unload->Position(), Destination().unload_point->Position());
}

// What a delivery and a cancellation share.
void MainGameplay::EndJob() {
    // The caller must have checked current_job, which is dereferenced below and cleared last. The
    // trailer is detached here but its object is not destroyed; JobComplete sees to that itself.
    Destroy(state_->current_point_unload);
    truck->DetachTrailer();
    minimap->DestroyLine();
    minimap->DisableTrailerPickupPos();
    panels.Panel_AutoPark->Hide(false);
    hud.btn_cancel_job->SetActive(false);
    pause_menu->ShowJobInfo(nullptr);
    for (Object* point : points_warehouse) point->GetInTree<Point>()->Unhide();

    // An offer belongs to its company.
    if (!current_job->company) Destroy(current_job->Owner());
    current_job = nullptr;
}

// Pays out the current job. The experience, the reward and the result panel all read the job, so
// they come before EndJob, which clears it.
void MainGameplay::JobComplete(bool autopark) {
    if (!current_job) return;
    const DeliveryExperience earned = ExperienceFor(current_job->distance, truck->flag_no_damage, autopark);
    Level::AddMoney(current_job->reward);
    // Added in 64 bits, because a total close to the limit of int would overflow before
    // SaturatedInt could narrow it.
    Level::SetTotalXP(SaturatedInt(std::int64_t{Level::GetTotalXP()} + earned.Total()));
    Level::SetTotalJobsDone(SaturatedInt(std::int64_t{Level::GetTotalJobsDone()} + 1));
    // Comes after the new total is stored, since the level is worked out from that total.
    Level::SetLevel(LevelAfterCheck(Level::GetLevel(), Level::GetTotalXP()));
    FillJobDonePanel(panels.Panel_JobDone->Owner(), *current_job, earned);

    EndJob();
    // An automatically parked trailer goes without delay, while one that the player parked stays
    // in view for five seconds.
    Destroy(spawned_trailer, autopark ? 0 : kDeliveredTrailerStays);
    Hold(*panels.Panel_JobDone);
    // The truck is held still while the result is shown, and held_after_delivery records why.
    truck->rigidbody->SetKinematic(true);
    state_->held_after_delivery = true;
    sounds.jobdone_sound->Play();
    show_fullad = true;
    // Runs after EndJob, so the save holds the pay but no running job.
    SaveGame();
    DoAchievements();
}

void MainGameplay::AutoPark() { JobComplete(true); }

// Does nothing until the trailer is coupled, so a job whose trailer still waits at the warehouse
// cannot be cancelled here. The fee is taken without a look at the balance, unlike in Pay.
void MainGameplay::CancelJob() {
    if (!current_job || !truck->trailer) return;
    Level::AddMoney(-kCancellationFee);
    EndJob();
    SaveGame();
}

// JobComplete raises the number of jobs before calling this, so the delivery just made counts. A
// tier of zero means that there is nothing to unlock yet.
void MainGameplay::DoAchievements() {
    const int tier = AchievementTier(Level::GetTotalJobsDone());
    if (tier > 0) ach_wrapper->UnlockAchievement(AchievementsWrapper::IdOfTier(tier));
}

bool MainGameplay::isDoubleTrailer() const { return current_job && current_job->job_cargo == kCargoImportedBeer; }

bool MainGameplay::isMultipleAxes() const { return HasMultipleAxles(truck->veh_id); }

}  // namespace fw
