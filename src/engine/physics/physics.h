// Questions to the physical world. They see every live collider; bodies are where the last step left them.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

inline constexpr double kGravity = 9.81;  // m/s², downwards

// Whether colliders on two layers collide and trigger each other. All layers meet until told otherwise.
// Set this up before there are colliders.
void SetLayersMeet(int layer, LayerMask others, bool meet);
bool DoLayersMeet(int a, int b);

struct RayHit {
    Vec3 point{};
    Vec3 normal = kUp;
    double distance = 0;
    Collider* collider = nullptr;  // good until the end of the frame
};

enum class Triggers { kIgnore, kInclude };

// The nearest hit along a unit direction. A cast passes out of a collider in which it starts.
std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, double length, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::kIgnore);
std::optional<RayHit> SphereCast(const Vec3& origin, double radius, const Vec3& direction, double length,
                                 LayerMask layers = kAllLayers, Triggers triggers = Triggers::kIgnore);

std::vector<Collider*> OverlapSphere(const Vec3& center, double radius, LayerMask layers = kAllLayers,
                                     Triggers triggers = Triggers::kInclude);
std::vector<Collider*> OverlapBox(const Pose& center, const Vec3& size, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::kInclude);

}  // namespace fw
