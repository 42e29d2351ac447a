/*
 * Builds a flat track and a bare rig to stand on it. The tractor comes first, since its chassis
 * yields the hitch position; trailers are then coupled from front to back, and the finished rig is
 * moved to its pose in one step. Tractor and trailers get their boxes from the same helper.
 */
#include "content/vehicles/test_rig.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/layers.h"
#include "game/vehicle/physics/rig.h"

namespace fw {
namespace {

constexpr Vec3 kTractorSize{2.5, 2.8, 6};
constexpr Vec3 kTractorCenter{0, 1.9, 0};
constexpr Vec3 kLoadSize{2.5, 2.6, 9};
constexpr Vec3 kLoadCenter{0, 1.5, -4};  // from the king pin
// In the space of the towing trailer. The load box ends at -4 - 9 / 2 = -8.5, so the second king
// pin sits half a metre behind it.
constexpr Vec3 kSecondHitch{0, 0, -9};

// The same box serves twice, solid on the vehicle and as a trigger on a child, because the two
// need different layers.
void AddColliders(Object& vehicle, const Vec3& size, const Vec3& center) {
    vehicle.SetLayer(kLayerRig);
    vehicle.Add<BoxCollider>(size, center);
    Object& sensor = vehicle.AddChild("sensor");
    sensor.SetLayer(kLayerRigSensor);
    sensor.Add<BoxCollider>(size, center).SetTrigger();
}

Object& AddTrailer(Object& towing, const Vec3& hitch, const TrailerMeasures& measures) {
    Object& trailer = NewObject("trailer");
    AddTrailerChassis(trailer, measures);
    AddColliders(trailer, kLoadSize, kLoadCenter);
    CoupleTrailer(towing, hitch, trailer);
    return trailer;
}

}  // namespace

Object& BuildTestTrack(const Pose& pose, double size) {
    Object& track = NewObject("track", pose);
    track.SetLayer(kLayerRoads);
    const double half = size / 2;
    track.Add<MeshCollider>(PrepareCollisionMesh(
        {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, {0, 1, 2, 0, 2, 3}));
    return track;
}

Object& BuildTestRig(RigKind kind, const Pose& pose, const TractorMeasures& measures) {
    Object& tractor = NewObject("tractor");
    const Vec3 hitch = AddTractorChassis(tractor, measures).hitch->LocalPosition();
    AddColliders(tractor, kTractorSize, kTractorCenter);
    if (kind == RigKind::kTrailer) AddTrailer(tractor, hitch, {});
    if (kind == RigKind::kDoubleSet) {
        const TrailerMeasures half{.axles_z = {-7.75, -9.05}, .mass = 5000};
        // The inner call returns the first trailer, which then tows the second.
        AddTrailer(AddTrailer(tractor, hitch, half), kSecondHitch, half);
    }
    PlaceRig(tractor, pose);
    return tractor;
}

}  // namespace fw
