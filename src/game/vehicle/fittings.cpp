#include "game/vehicle/fittings.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

// A truck passes over the road and rubs against trucks and trailers, its own included, for nothing. A trailer only
// rolls on the road for nothing: it pays for swinging into its truck or into the trailer ahead. The driver on foot
// dents neither.
constexpr LayerMask kHarmlessToTrailers = LayerBit(kLayerRoads) | LayerBit(kLayerWalker);
constexpr LayerMask kHarmlessToTrucks = kHarmlessToTrailers | LayerBit(kLayerExterior) | LayerBit(kLayerRig);
constexpr double kSparksLife = 2;  // seconds

// One matt twin serves all wheels of a kind, so that they still share a draw call.
void MakeMatt(Object& model, const std::string& path) {
    int count = 0;
    for (MeshRenderer* renderer : model.AllInTree<MeshRenderer>()) {
        for (std::shared_ptr<Material>& material : renderer->materials) {
            material = The<Art>().Shared(fmt::format("{}/matt{}", path, count++), [&] {
                auto matt = MakeMaterial(*material);
                matt->shader = Shader::kDiffuse;
                return matt;
            });
        }
    }
}

}  // namespace

bool IsBasicDevice() { return Level::GetDeviceRange() <= 0; }

std::string VehicleComponentPath(std::string_view name) { return fmt::format("VehicleComponents/{}", name); }

Object& AddVehicleComponent(std::string_view name, Object& place) {
    return Instantiate(VehicleComponentPath(name), place);
}

Object& AddWheelModel(const std::string& path, Object& pivot, bool turned) {
    Object& model = Instantiate(path, pivot);
    model.SetLocalRotation(Yaw(turned ? 180 : 0));
    if (IsBasicDevice()) MakeMatt(model, path);
    return model;
}

void DisableWheelPhysics(const Object& vehicle) {
    for (Wheel* wheel : vehicle.Require<Axles>().allWheels) wheel->SetEnabled(false);
}

void SpinPivots(const std::vector<Handle<Object>>& pivots, double degrees) {
    for (Object* pivot : pivots) pivot->Rotate({degrees, 0, 0});
}

void SetRunning(ParticleSystem& effect, bool on) {
    if (on != effect.IsPlaying()) on ? effect.Play() : effect.Stop();
}

bool IsCrash(const Contact& contact, bool to_trailer) {
    const LayerMask harmless = to_trailer ? kHarmlessToTrailers : kHarmlessToTrucks;
    return !contact.points.empty() && !(LayerBit(contact.other.Owner().Layer()) & harmless);
}

void ThrowSparks(const Contact& contact) {
    for (const ContactPoint& touch : contact.points)
        Destroy(Instantiate(VehicleComponentPath("crash_particles"), Pose{touch.point}), kSparksLife);
}

}  // namespace fw
