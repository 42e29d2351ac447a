// Binding an asset uploads it first, if it is new or was edited.
#pragma once

#include "engine/render/gl/gl_device.h"

namespace fw {

class Mesh;

// The vertex shader's first inputs come from the mesh; the instance's begin here.
inline constexpr int kFirstInstanceAttribute = 5;

// To the vertex array that is bound.
void Bind(const Mesh& mesh);
void Bind(TextureUnit unit, const Texture& texture);
void Bind(TextureUnit unit, const CubeMap& cube);

// Makes the texture what is drawn into, all of it, with a depth buffer of its own.
void DrawInto(const Texture& texture);
void DrawInto(const CubeMap& cube, int face);
void DrawIntoWindow(Vec2i size);
// After drawing into it: rough surfaces mirror its smaller copies.
void RefreshMipmaps(const CubeMap& cube);
// What is being drawn into, with its rows as they are stored.
Image ReadPixels(Vec2i size);

}  // namespace fw
