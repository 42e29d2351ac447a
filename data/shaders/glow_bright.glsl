// A small copy of the scene that keeps only its lights.
#include "whole_screen.glsl"

#if !VERTEX
uniform vec4 u_parameters[1];

vec3 LightsAt(float x, float y) {
    vec3 color = texture(u_texture, v_uv + u_parameters[0].xy * vec2(x, y)).rgb;
    return color * smoothstep(0.68, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
    o_color = vec4((LightsAt(-1.0, -1.0) + LightsAt(1.0, -1.0) + LightsAt(-1.0, 1.0) + LightsAt(1.0, 1.0)) / 4.0, 1.0);
}
#endif
