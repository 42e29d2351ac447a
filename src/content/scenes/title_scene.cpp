#include "content/scenes/title_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/sprite.h"
#include "game/profile/intro.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// A stretch of the animation, in seconds from its start.
struct Beat {
    double from, to;

    double At(double time) const { return SmoothStep(from, to, time); }
};

constexpr Beat kOpening{0, 0.25};
constexpr Beat kPlateDrawn{0.05, 0.65};
constexpr Beat kPinDrivesIn{0.45, 0.9};
constexpr Beat kLatch{0.85, 1.15};
constexpr Beat kNameAppears{0.85, 1.35};
constexpr Beat kClosing{2.3, 2.6};

constexpr double kPinRunUp = 190;  // units
constexpr double kSpokeTurn = 36;  // degrees
constexpr double kLatchSwell = 0.08;
constexpr double kNameRunUp = 36;
constexpr double kDashPeriod = 60;
constexpr double kDashSpeed = 150;  // units a second

class TitleAnimation : public Component {
    void OnCreate() override {
        const Object& root = Owner();
        intro_ = root.Require<Intro>();
        emblem_ = root.Require("emblem");
        dashes_ = root.Require("dashes");
        plate_ = root.Require<ui::Sprite>("plate");
        kingpin_ = root.Require<ui::Widget>("kingpin");
        spokes_ = root.Require<ui::Widget>("spokes");
        wordmark_ = root.Require<ui::Widget>("wordmark");
        road_ = root.Require<ui::Widget>("road");
        curtain_ = root.Require<ui::Widget>("curtain");
    }

    void OnFrame() override {
        time_ += RealDeltaTime();
        const Input& input = The<Input>();
        if (input.WasAnyKeyPressed() || !input.Touches().empty()) time_ = std::max(time_, kClosing.from);
        PoseEmblem();
        PoseLettering();
        curtain_->alpha = 1 - kOpening.At(time_) + kClosing.At(time_);
        if (time_ < kClosing.to) return;
        intro_->FinishedAllTrans();
        intro_->LoadMainMenu();
    }

    void PoseEmblem() {
        plate_->fill = kPlateDrawn.At(time_);
        spokes_->alpha = kLatch.At(time_);
        spokes_->Owner().SetLocalEulerAngles({0, 0, kSpokeTurn * (1 - kLatch.At(time_))});
        kingpin_->alpha = kPinDrivesIn.At(time_);
        kingpin_->Owner().SetLocalPosition(kUp * kPinRunUp * (kPinDrivesIn.At(time_) - 1));
        emblem_->SetLocalScale(Vec3(1 + kLatchSwell * std::sin(kPi * kLatch.At(time_))));
    }

    void PoseLettering() {
        wordmark_->alpha = road_->alpha = kNameAppears.At(time_);
        wordmark_->Owner().SetLocalPosition(kRight * kNameRunUp * (kNameAppears.At(time_) - 1));
        dashes_->SetLocalPosition(-kRight * Repeat(time_ * kDashSpeed, kDashPeriod));
    }

    double time_ = 0;
    Handle<Intro> intro_;
    Handle<Object> emblem_, dashes_;
    Handle<ui::Sprite> plate_;
    Handle<ui::Widget> kingpin_, spokes_, wordmark_, road_, curtain_;
};

void BuildTitleScene(Scene& scene) {
    Object& root = scene.AddRoot("Intro");
    ui::LoadPanels(root, "title.yaml", {});
    root.Add<Intro>();
    root.Add<TitleAnimation>();
    root.Add<AudioListener>();
    root.Add<AudioSource>(The<Art>().Load<AudioClip>("Sounds/title"), Level::GetVolume()).play_on_enable = true;
}

}  // namespace

void RegisterTitleScene() { The<Scenes>().Register("Intro", BuildTitleScene); }

}  // namespace fw
