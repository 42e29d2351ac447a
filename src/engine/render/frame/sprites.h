#pragma once

#include <deque>

#include "engine/render/frame/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace fw {

class DrawList;
class Halo;
class ParticleSystem;
struct Lighting;

Material SpriteMaterial(std::shared_ptr<Texture> texture, Blend blend);

// Turns the halos and particles that a view sees into quads: one mesh for each texture and blend.
class Sprites {
public:
    void Build(const View& view, const Lighting& lighting, DrawList& list);

private:
    struct Sheet {
        Mesh mesh;
        Material material;
    };

    MeshData& SheetFor(const std::shared_ptr<Texture>& texture, Blend blend);
    void Add(const Halo& halo, const View& view, double night);
    void Add(const ParticleSystem& system, const View& view, const Lighting& lighting);

    std::deque<Sheet> sheets_;
};

}  // namespace fw
