// Road signs with their posts, for SceneryMaterial(). Any thread may append them. Each stands at the pen's origin and
// is read by a driver who heads towards +z.
#pragma once

#include <span>

namespace fw {

class MeshBuilder;

enum class SignArrow { kLeft, kAhead, kRight };

struct Signposted {
    int city_id = 0;
    SignArrow arrow = SignArrow::kAhead;
};

enum class Notice {
    kToll,
    kWeighbridge,
    kPolice,
    kFerry,
    kFuel,
    kService,
    kMotel,
    kDiner,
    kWash,
    kRestArea,
    kSpeedCamera,
    kLevelCrossing,
    kTrafficLights,
    kPedestrians,
};
inline constexpr int kNoticeCount = 14;

constexpr bool IsHazard(Notice notice) { return notice >= Notice::kLevelCrossing; }
// The name of its Material icon.
const char* IconOf(Notice notice);

// A row for each destination. 5.2 m wide.
void AddDirectionSign(MeshBuilder& mesh, std::span<const Signposted> destinations);
// Either post of a direction sign stands this far from its middle, along its face.
double DirectionSignPostOffset();
// 3.6 m wide.
void AddTownSign(MeshBuilder& mesh, int city_id);
// 30 to 130 km/h, in tens.
void AddSpeedLimitSign(MeshBuilder& mesh, int kmh);
// A blue board for a facility, a red triangle for a hazard.
void AddNoticeSign(MeshBuilder& mesh, Notice notice);
// Its name and an arrow off the road, for a police check or a weighbridge: passing one is fined. 7.3 m wide.
void AddPullInSign(MeshBuilder& mesh, Notice check);

}  // namespace fw
