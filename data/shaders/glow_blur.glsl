// A bell-shaped blur along one axis. Each look-up falls between two texels and so takes in both.
#include "whole_screen.glsl"

#if !VERTEX
uniform vec4 u_parameters[1];

vec4 Pair(float texels) {
    vec2 offset = u_parameters[0].xy * texels;
    return texture(u_texture, v_uv - offset) + texture(u_texture, v_uv + offset);
}

void main() { o_color = Pair(0.65) * 0.26 + Pair(2.45) * 0.16 + Pair(4.4) * 0.08; }
#endif
