/*
 * Records tyre marks in a ring and rebuilds one mesh from them, at most once in a frame. The index
 * that AddSkidMark returns must be passed back as `last_index` to continue a strip; these indices
 * keep counting up, and Section wraps them into the ring.
 */
#include "game/vehicle/effects/skidmarks.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kGroundOffset = 0.02;

}  // namespace

void Skidmarks::OnCreate() {
    renderer_ = Owner().Require<MeshRenderer>();
    smoke_ = Owner().Require<ParticleSystem>();
}

// The edges lie half a width to either side of the line from the previous mark. The first mark of
// a strip has no direction yet, so its edges stay at zero until the second mark fills them in.
int Skidmarks::AddSkidMark(const Vec3& point, const Vec3& normal, double intensity, int last_index, double width) {
    if (intensity <= 0) return kNewStrip;
    MarkSection section{point + normal * kGroundOffset, normal, {}, {}, std::min(intensity, 1.0), last_index};
    if (last_index != kNewStrip) {
        MarkSection& last = Section(last_index);
        const Vec3 half_width = Normalized(glm::cross(section.position - last.position, normal)) * (width / 2);
        section.posl = section.position + half_width;
        section.posr = section.position - half_width;
        // A strip begins where it is first seen to move, so its first segment has no length.
        if (last.last_index == kNewStrip) {
            last.posl = section.posl;
            last.posr = section.posr;
        }
    }
    Section(count_) = section;
    updated_ = true;
    return count_++;
}

void Skidmarks::EmitSmoke(const Vec3& point, const Vec3& velocity, double size, double life) {
    smoke_->Emit({.position = point, .velocity = velocity, .size = size, .life = life});
}

void Skidmarks::OnLateFrame() {
    // Clears the flag while testing it, so frames without a new mark keep the old mesh. Past this
    // point `count_` is at least 1.
    if (!std::exchange(updated_, false)) return;
    // Vertices are floats, so the mesh is measured from the newest mark.
    const Vec3 origin = Section(count_ - 1).position;
    Owner().SetPosition(origin);
    MeshData& mesh = renderer_->mesh->Edit();
    mesh.vertices.clear();
    mesh.indices.clear();

    const auto add_edges = [&](const MarkSection& section, float v) {
        const Color32 color = Pack(kBlack.WithAlpha(section.intensity));
        mesh.vertices.push_back({section.posl - origin, section.normal, {0, v}, color, {}});
        mesh.vertices.push_back({section.posr - origin, section.normal, {1, v}, color, {}});
    };
    for (int i = 0; i < std::min(count_, kMaxMarks); ++i) {
        const MarkSection& section = sections_[i];
        // A mark is joined to its predecessor, so the first of a strip draws nothing itself. Nor
        // does one whose predecessor's slot may be reused: with 1500 marks added, predecessors up
        // to 476 are skipped.
        if (section.last_index == kNewStrip || section.last_index <= count_ - kMaxMarks) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        add_edges(Section(section.last_index), 0);
        add_edges(section, 1);
        for (std::uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh.indices.push_back(first + corner);
    }
}

}  // namespace fw
