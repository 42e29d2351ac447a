// The scene on its way to the window.
#include "whole_screen.glsl"

#if !VERTEX
uniform vec4 u_parameters[1];
uniform sampler2D u_second_texture;

#define TEXEL u_parameters[0].xy
#define GLOW_STRENGTH u_parameters[0].z

vec3 SceneAt(vec2 texels) { return texture(u_texture, v_uv + texels * TEXEL).rgb; }

float BrightnessAt(float x, float y) { return dot(SceneAt(vec2(x, y)), vec3(0.3, 0.55, 0.15)); }

// Finds the way an edge runs from the brightness at the pixel's corners, and blurs along it, never across.
vec3 Smoothed() {
    float rising = BrightnessAt(0.5, 0.5) - BrightnessAt(-0.5, -0.5);
    float falling = BrightnessAt(0.5, -0.5) - BrightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float longest = max(size.x, size.y);
    // The flatter the edge, the longer its steps, and the farther the blur reaches.
    float reach = clamp(0.3 * longest / (min(size.x, size.y) + 0.02), 0.4, 1.3) * smoothstep(0.04, 0.14, longest);
    along *= reach / (longest + 1e-4);
    return (SceneAt(along) + SceneAt(-along)) * 0.5;
}

void main() {
#if SMOOTH_EDGES
    o_color = vec4(Smoothed(), 1.0);
#else
    o_color = texture(u_texture, v_uv);  // left at this, a software rasteriser knows it for a plain copy
#endif
#if GLOW
    o_color += (1.0 - o_color) * texture(u_second_texture, v_uv) * (GLOW_STRENGTH * 0.9);
#endif
}
#endif
