#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/census.h"
#include "engine/render/frame/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace fw {

class InstancedRenderer;
class MeshRenderer;
struct Appearance;

// One copy of a mesh, as the vertex shader reads it.
struct DrawInstance {
    glm::mat3 axes{1};
    Vec3f position{};  // from the eye
    float fade = 1;
    Color32 tint;
};

// What one draw call shares.
struct DrawKey {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mesh::Section indices;
    bool inside_out = false;  // by a negative scale
    bool receives_shadows = true;
    bool fading = false;

    auto operator<=>(const DrawKey&) const = default;
};

struct DrawBatch {
    DrawKey key;
    float distance = 0;  // of its nearest instance
    int first_instance = 0;
    int instance_count = 0;
};

// What a view sees, culled, gathered into as few draw calls as can be and put in drawing order.
class DrawList {
public:
    enum class Purpose { kPicture, kShadows };

    void Begin(const View& view, Purpose purpose);
    void AddScene(const Census& census);
    void Add(const Census::Entry& entry);
    // A blended mesh whose vertices are relative to the eye. It is drawn after the scene's.
    void AddSprites(const Mesh& mesh, const Material& material);
    void Finish();

    // From near to far, so that hidden pixels are never shaded.
    std::span<const DrawBatch> Opaque() const { return std::span(batches_).first(opaque_count_); }
    // From far to near.
    std::span<const DrawBatch> Blended() const { return std::span(batches_).subspan(opaque_count_); }
    std::span<const DrawInstance> Instances() const { return instances_; }

private:
    static constexpr Mesh::Section kWholeMesh{0, UINT32_MAX};

    struct Item {
        DrawKey key;
        float distance = 0;
        DrawInstance instance;
    };

    void Add(const InstancedRenderer& renderer);
    bool Wants(const Appearance& look, int layer) const;
    float FadeAt(double distance, int layer) const;
    double SortingDistance(const Bounds& bounds, const MeshRenderer& renderer) const;
    bool IsHiddenByDetail(const Bounds& bounds, const MeshRenderer& renderer) const;
    void AddPatches(const MeshRenderer& renderer, const DrawInstance& instance);
    void AddSections(const Mesh& mesh, const Appearance& look, const DrawInstance& instance, double distance,
                     const Mesh::Section& within = kWholeMesh);

    const View* view_ = nullptr;
    Purpose purpose_ = Purpose::kPicture;
    double lod_bias_ = 1;
    std::vector<Item> items_;
    std::vector<DrawBatch> batches_;
    std::vector<DrawInstance> instances_;
    std::size_t opaque_count_ = 0;
};

}  // namespace fw
