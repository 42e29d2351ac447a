/*
 * Turns a beacon at a fixed rate and a wheel by its vehicle's speed in late frames, and swaps a
 * mirror's picture on request.
 */
#include "game/vehicle/parts/small_parts.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

constexpr double kBeaconSpeed = 450;  // degrees a second

}  // namespace

// A frame of 0.02 s turns it 450 * 0.02 = 9 degrees.
void BeaconLight::OnLateFrame() { reflektor_->Rotate({0, kBeaconSpeed * DeltaTime(), 0}); }

FakeWheel::FakeWheel(RigidBody& vehicle) : vehicle_(vehicle) {}

void FakeWheel::OnLateFrame() { Owner().Children().back()->Rotate({vehicle_->Speed(), 0, 0}); }

void Mirror::SwitchMirrors(bool from_cab) {
    Owner().Require<MeshRenderer>().OwnMaterial().texture = from_cab ? interior : exterior;
}

}  // namespace fw
