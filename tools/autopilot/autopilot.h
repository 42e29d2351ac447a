#pragma once

#include <string>

#include "autopilot/course.h"
#include "autopilot/hands_and_feet.h"
#include "autopilot/lookout.h"
#include "engine/scene/component.h"

namespace fw {

// Drives the player's truck to a goal, for as long as frames are run:
//
//     const Autopilot& pilot = Autopilot::Engage(main, FindGoal(main, "Berlin"));
//     while (!pilot.HasArrived()) engine.RunFrame();
class Autopilot final : public Component {
public:
    // It takes the place of any earlier one.
    static Autopilot& Engage(MainGameplay& main, const Goal& goal);

    Autopilot(MainGameplay& main, const Goal& goal);

    // A drive that has failed is an Error that says how and where.
    bool HasArrived() const;

private:
    enum class Stage { kDriving, kReversing, kArrived, kFailed };

    void OnFrame() override;
    void OnTriggerEnter(Collider& zone) override;
    void OnContact(const Contact& contact) override;

    void PlanCourse();
    void Drive();
    void Reverse();
    void FollowProgress();
    double WantedSpeed();
    double SpeedForWhatIsAhead();
    void ReachEnd();
    bool AnswerPanels();
    void Watch();
    void Arrive();
    void Fail(std::string_view reason);

    Handle<MainGameplay> main_;
    Goal goal_;
    HandsAndFeet controls_;
    Stage stage_ = Stage::kDriving;
    std::string failure_;

    Course course_;
    double along_ = 0;  // of the rear axle
    std::optional<Obstacle> obstacle_;
    double looked_at_ = 0;

    Vec3 last_progress_{};
    double last_progress_at_ = 0;
    double last_waited_at_ = 0;
    std::string last_touched_;
};

}  // namespace fw
