#pragma once

#include "engine/scene/object.h"

namespace fw {

class MainGameplay;

// The camera work of the tutorial. Each run of shots ends with a panel.
class CinematicIntro : public Component {
public:
    enum class Status {
        kNotBegun = -1,
        kFirstShot,
        kSecondShot,
        kThirdShot,
        kWelcome,
        kWarehouseShot,
        kFindWork,
        kTrailerShot,
        kCoupling,
    };

    Status status = Status::kNotBegun;

    // Shows the truck that stands where this object does.
    void Initiate();
    void ShowPoint() { ChangeStatus(Status::kWarehouseShot); }
    void ShowTrailer() { ChangeStatus(Status::kTrailerShot); }
    // The opening is under way, up to the choice of the driving mode and the look at the first warehouse: a pause
    // now would save a career that has never been shown how to drive.
    bool HoldsThePlayer() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ChangeStatus(Status next);
    Routine CutTo(Status next);
    void Begin(Status next);
    void TakeCamera(const Vec3& eye, const Vec3& subject);

    Handle<MainGameplay> main_;
    double last_update_status_ = 0;
    bool change_status_sent_ = false;  // until the picture is black
};

}  // namespace fw
