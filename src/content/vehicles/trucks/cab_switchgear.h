// The small parts of a dashboard. Each faces -z, and `center` lies in the panel that holds it.
#pragma once

#include "content/vehicles/parts/coats.h"

namespace fw {

inline constexpr Coat kSatin{Color::Hex(0xc8ccd2), {.metal = 50, .gloss = 130, .tint = 0}};
inline constexpr Coat kSwitch{Color::Hex(0x2e3035), {.gloss = 110, .tint = 0}};

Ring PanelRing(const Vec2& size, double radius, double z);

void AddVent(MeshBuilder& mesh, const Vec3& center, const Vec2& size);
void AddSwitchRow(MeshBuilder& mesh, const Vec3& first, int count);
void AddToggleRow(MeshBuilder& mesh, const Vec3& first, int count);
void AddKnob(MeshBuilder& mesh, const Vec3& center);
// Its needle stands still, so many degrees from straight up.
void AddSmallGauge(MeshBuilder& mesh, const Vec3& center, double needle_angle);

}  // namespace fw
