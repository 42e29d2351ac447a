/*
 * Steers the truck along a Course, frame by frame, until the goal is met or the drive fails.
 * OnFrame first asks the game whether the goal is reached, then clears notices, drives or
 * reverses, and lets Watch look for a truck that is stuck or astray. The place on the course,
 * along_, links the steps: it must be brought up to date before the aim, the speed and the end are
 * judged by it. Arrival and failure are final stages, and the caller learns of both by polling
 * HasArrived.
 */
#include "autopilot/autopilot.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "game/gameplay/main_gameplay.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Metres
constexpr double kNearestAim = 5;
constexpr double kStandingGap = 2;
// Must stay below the 30 m that a course runs on past its end: along_ is clamped to the line, so a
// longer overrun might never be noticed.
constexpr double kOverrun = 25;  // past a bay's or a zone's centre, by when it must have answered
constexpr double kHaltTolerance = 1.5;
constexpr double kOffCourse = 12;
constexpr double kFallen = 3;
constexpr double kFerryJump = 100;
constexpr double kProgress = 2;

// Seconds
constexpr double kAimAhead = 0.6;
constexpr double kReaction = 0.5;
constexpr double kHeadway = 1;
constexpr double kLookInterval = 0.1;
constexpr double kPatience = 20;
// The limit even with something ahead. An obstacle keeps renewing the shorter patience, but not
// this one.
constexpr double kPatienceInAQueue = 240;

// m/s
constexpr double kStanding = 0.1;
constexpr double kReversingSpeed = 2;

// They only report, and hold the truck until they are closed.
constexpr Handle<FlyPanel> HudPanels::*kNotices[] = {&HudPanels::Panel_Weight_0, &HudPanels::Panel_PoliceFine};

}  // namespace

Autopilot& Autopilot::Engage(MainGameplay& main, const Goal& goal) {
    Object& truck = main.truck->Owner();
    for (Autopilot* earlier : truck.AllInTree<Autopilot>()) {
        earlier->SetEnabled(false);
        Destroy(earlier);
    }
    return truck.Add<Autopilot>(main, goal);
}

Autopilot::Autopilot(MainGameplay& main, const Goal& goal) : main_(main), goal_(goal), controls_(main) { PlanCourse(); }

bool Autopilot::HasArrived() const {
    // The failure is kept until here, so that it is thrown in the caller's code and not in the
    // middle of a frame. Every later call throws it again.
    if (stage_ == Stage::kFailed) throw Error("{}", failure_);
    return stage_ == Stage::kArrived;
}

void Autopilot::PlanCourse() {
    last_progress_ = controls_.RearAxle();
    last_progress_at_ = Now();
    course_ = Course({last_progress_, main_->truck->Owner().Rotation()}, goal_);
    along_ = 0;
    // Its distance was measured along the old line and means nothing on the new one.
    obstacle_.reset();
}

void Autopilot::OnFrame() {
    if (stage_ != Stage::kDriving && stage_ != Stage::kReversing) return;
    if (MainGameplay::paused) return Fail("the game is paused");
    if (goal_.kind == Goal::Kind::kBay && !main_->current_job) return Arrive();
    if (goal_.kind == Goal::Kind::kTrailer && main_->truck->trailer) return Arrive();
    // Watch moves last_progress_ along every 2 m or so, so driving does not add up to 100 m; a
    // ferry that sets the truck down elsewhere does. The rest of the way is then planned from
    // there.
    if (course_.EndsAtFerry() && glm::distance(controls_.RearAxle(), last_progress_) > kFerryJump) PlanCourse();

    if (AnswerPanels()) {
        stage_ == Stage::kDriving ? Drive() : Reverse();
    } else {
        FollowProgress();
    }
    Watch();
}

// False while the game keeps the truck waiting.
bool Autopilot::AnswerPanels() {
    for (const auto notice : kNotices)
        if ((main_->panels.*notice)->active) main_->ReturnToDriving();
    return !main_->isSlowedDown && !MainGameplay::anypanel_open;
}

void Autopilot::Drive() {
    FollowProgress();
    controls_.GetReady(AutoGear::kForward);
    // The aim moves out with speed: 5 m ahead at a standstill, 17 m at 20 m/s.
    controls_.SteerThrough(course_.Line().At(along_ + kNearestAim + controls_.Speed() * kAimAhead));
    controls_.HoldSpeed(WantedSpeed());
    if (!course_.EndsAtFerry()) ReachEnd();
}

// A course may cross itself, so the place on it is carried along and never searched for.
void Autopilot::FollowProgress() {
    const Path& line = course_.Line();
    // Adds the part of the movement that lies along the line: from 100, an axle 0.4 m further on
    // and 1 m to the side gives 100.4.
    along_ += glm::dot(controls_.RearAxle() - line.At(along_), line.DirectionAt(along_));
    along_ = Clamp(along_, 0, line.Length());
}

double Autopilot::WantedSpeed() {
    const double speed = controls_.Speed();
    const double soon = along_ + speed * kReaction;
    // Looks at the rear axle and at where the nose will be in half a second, so the truck slows
    // before its nose enters a slow stretch and speeds up after its axle has left it.
    double wanted = std::min(course_.SpeedAt(along_), course_.SpeedAt(soon + controls_.Nose()));

    const bool halts = goal_.kind == Goal::Kind::kHalt || goal_.kind == Goal::Kind::kTrailer;
    // Bays and zones are driven into without a halt. At or past the end the approach speed is 0.
    if (halts && !course_.EndsAtFerry()) wanted = std::min(wanted, ApproachSpeed(course_.End() - soon));

    return std::min(wanted, SpeedForWhatIsAhead());
}

double Autopilot::SpeedForWhatIsAhead() {
    const double speed = controls_.Speed();
    const double nose = along_ + controls_.Nose();
    if (SecondsSince(looked_at_) >= kLookInterval) {
        looked_at_ = Now();
        obstacle_ = LookAhead(course_, nose, speed, /*minds_signals=*/!goal_.reckless_speed);
    }
    if (!obstacle_) return INFINITY;
    // With 40 m to an obstacle at 10 m/s, 28 m remain to brake in, which allows about 8.2 m/s if
    // it stands still.
    const double room = obstacle_->along - nose - kStandingGap - speed * kHeadway;
    // Too close: at half the obstacle's speed the gap opens again, and behind a standing one the
    // truck stops.
    return room > 0 ? ApproachSpeed(room, obstacle_->speed) : obstacle_->speed / 2;
}

void Autopilot::ReachEnd() {
    const bool has_halted = along_ > course_.End() - kHaltTolerance && controls_.Speed() < kStanding;
    switch (goal_.kind) {
        case Goal::Kind::kHalt:
            if (has_halted) Arrive();
            break;
        case Goal::Kind::kTrailer:
            if (has_halted) stage_ = Stage::kReversing;
            break;
        case Goal::Kind::kBay:
        case Goal::Kind::kZone:
            if (along_ > course_.End() + kOverrun) Fail("nothing happened at the goal");
            break;
    }
}

// Back along the trailer's own centre line.
void Autopilot::Reverse() {
    const Pose& king_pin = main_->spawned_trailer->WorldPose();
    // In the trailer's own frame, so the aim lies on its centre line: an axle 12 m ahead of the
    // king pin aims at 7 m. Reversing ends when OnFrame finds the trailer coupled.
    const double ahead = (king_pin.Inverse() * controls_.RearAxle()).z;
    controls_.GetReady(AutoGear::kReverse);
    controls_.SteerThrough(king_pin * (kForward * (ahead - kNearestAim)));
    controls_.HoldSpeed(kReversingSpeed);
}

void Autopilot::Watch() {
    if (stage_ == Stage::kArrived) return;
    const Vec3 position = controls_.RearAxle();
    if (glm::distance(position, last_progress_) > kProgress) {
        last_progress_ = position;
        last_progress_at_ = Now();
    }
    if (obstacle_) last_waited_at_ = Now();
    if (SecondsSince(std::max(last_progress_at_, last_waited_at_)) > kPatience ||
        SecondsSince(last_progress_at_) > kPatienceInAQueue) {
        if (main_->truck->current_fuel_left <= 0) return Fail("out of fuel");
        if (main_->isSlowedDown || MainGameplay::anypanel_open) return Fail("a panel holds the truck");
        return Fail(obstacle_ ? "stuck behind " + obstacle_->name : "stuck");
    }
    // While reversing the truck leaves the line on purpose, so the checks against it apply to
    // driving alone.
    if (stage_ != Stage::kDriving) return;
    const Vec3 stray = position - course_.Line().At(along_);
    if (stray.y < -kFallen) return Fail("fell through the road");
    if (glm::length(OnMap(stray)) > kOffCourse) Fail("left the road");
}

void Autopilot::OnTriggerEnter(Collider& zone) {
    if (stage_ == Stage::kDriving && goal_.kind == Goal::Kind::kZone && zone.Owner().tag == goal_.tag) Arrive();
}

void Autopilot::OnContact(const Contact& contact) { last_touched_ = contact.other.Owner().Path(); }

void Autopilot::Arrive() {
    stage_ = Stage::kArrived;
    controls_.LetGo();
}

void Autopilot::Fail(std::string_view reason) {
    const Object& truck = Owner();
    // The distance turns negative once the truck is past the end.
    failure_ = fmt::format("{} at {:.0f} {:.0f}, heading {:.0f}, {:.0f} m before the goal", reason, truck.Position().x,
                           truck.Position().z, truck.Heading(), course_.End() - along_);
    if (!last_touched_.empty()) failure_ += "; it last touched " + last_touched_;
    stage_ = Stage::kFailed;
    controls_.LetGo();
}

}  // namespace fw
