// Simple motions for the camera of a menu or a showcase.
#pragma once

#include "engine/scene/object.h"

namespace fw {

// Sways about a resting view as the device is tilted, from device class 2 up.
class AccelerometerCam final : public Component {
public:
    // In its parent's space.
    static Quat RestingRotation();

private:
    void OnStart() override;
    void OnLateFrame() override;
};

// Travels along one of its own axes.
class RecordingCamera final : public Component {
public:
    double dir = 1;             // m/s
    bool left_or_right = true;  // or else forwards

private:
    void OnFrame() override;
};

// Circles its target.
class VideoTemp final : public Component {
public:
    Handle<Object> target;
    bool reverse = false;  // to the left

private:
    void OnFrame() override;
};

}  // namespace fw
