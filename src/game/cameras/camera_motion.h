// What the camera scripts share: the player's hands, and motion that looks the same at any frame rate.
#pragma once

#include "engine/core/math.h"

namespace fw {

// During this frame. X runs to the right and y upwards.
struct CameraGesture {
    Vec2 drag{};       // of a lone finger, in pixels
    Vec2 stick{};      // its deflection, times the length of the frame in sixtieths of a second
    double pinch = 0;  // pixels by which two fingers moved apart
    bool double_tap = false;
};

// Fingers count only while `fingers_count`. The mouse wheel also does whenever no panel may want it.
CameraGesture ReadCameraGesture(bool fingers_count);

// The share of the way to its goal that something covers in `seconds`, closing in at `rate`.
inline double Ease(double rate, double seconds) { return 1 - std::exp(-rate * seconds); }

// For a picture that was composed at 16:9. A narrower screen sees more above and below, rather than less to the sides.
double FieldOfViewFor(double wide_field_of_view, double aspect);

// Brings an angle into min..max by whole turns where it can, and to the nearer limit where it cannot.
double ClampAngle(double angle, double min, double max);

// How far a camera falls back as the truck gathers speed, and comes forward when it brakes: metres.
struct SpeedSway {
    double from_3_kmh, from_10_kmh, from_25_kmh, from_40_kmh;
    double braking;

    double At(double kmh, double brake) const;
};

}  // namespace fw
