#pragma once

#include "content/characters/outfit.h"
#include "content/characters/skeleton.h"
#include "content/shapes/mesh_builder.h"

namespace fw {

// A dressed person as modelled, each vertex tied to two bones.
struct Body {
    struct Tie {
        Bone upper, lower;
        float lower_share;
    };

    MeshData mesh;
    std::vector<Tie> ties;  // by vertex

    // Moves the vertices of `posed`, a copy of `mesh`, into a stance.
    void Bend(const Stance& stance, MeshData& posed) const;
};

Body BuildBody(const Outfit& outfit);
// Skull, face, hair and hat, at their modelled height.
void AddHead(MeshBuilder& mesh, const Outfit& outfit);

}  // namespace fw
