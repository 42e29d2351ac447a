#pragma once

#include <array>

#include "game/vehicle/physics/tire_trail.h"

namespace fw {

class MeshRenderer;
class ParticleSystem;

// The black strips and the smoke of all a truck's tyres: one mesh, from a ring of the latest marks.
class Skidmarks : public TireTrail {
public:
    static constexpr int kMaxMarks = 1024;

    // An intensity of 0 or less adds nothing and ends the strip.
    int AddSkidMark(const Vec3& point, const Vec3& normal, double intensity, int last_index, double width) override;
    void EmitSmoke(const Vec3& point, const Vec3& velocity, double size, double life) override;

private:
    // One cut across a strip.
    struct MarkSection {
        Vec3 position{}, normal{};
        Vec3 posl{}, posr{};  // its edges
        double intensity = 0;
        int last_index = kNewStrip;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    MarkSection& Section(int index) { return sections_[index % kMaxMarks]; }

    std::array<MarkSection, kMaxMarks> sections_;
    int count_ = 0;  // ever added
    bool updated_ = false;
    Handle<MeshRenderer> renderer_;
    Handle<ParticleSystem> smoke_;
};

}  // namespace fw
