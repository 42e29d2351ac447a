// A material, and the vertices and instances that it is drawn on.

uniform vec4 u_parameters[4];
uniform ivec4 u_packed;
uniform sampler2D u_texture;

#define COLOR u_parameters[0]
#define UV_SCALE u_parameters[1].xy
#define UV_OFFSET u_parameters[1].zw
#define LEAST_METAL_AND_GLOSS u_parameters[2].xy
#define CLEAR_COAT u_parameters[2].z
#define WAVE_SPEED u_parameters[3].x
#define WAVE_STRENGTH u_parameters[3].y

#define EMISSION UnpackLight(u_packed.x)
#define REFLECTION UnpackLight(u_packed.y)
#define WETNESS UnpackUnits(u_packed.z).x
#define SHEEN UnpackUnits(u_packed.z).y
#define SWITCH(bit) float(u_packed.z >> (20 + bit) & 1)
#define RECEIVES_SHADOWS SWITCH(0)
#define IS_GLASS SWITCH(1)
#define IS_TWO_SIDED SWITCH(2)
#define IS_BLENDED SWITCH(3)
#define COVERS SWITCH(4)

#if VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_finish;  // metal, gloss, glow, tint
layout(location = 5) in mat3 i_axes;
layout(location = 8) in vec4 i_position;  // w: how far it has faded in
layout(location = 9) in vec4 i_tint;

float WavePhase() { return a_uv.x * 8.0 + a_uv.y * 2.0 - TIME * WAVE_SPEED * 2.0; }

vec3 PlaceVertex() {
    vec3 position = a_position;
#if WAVING
    // Both faces of the cloth must move the same way.
    vec3 across = a_normal * sign(dot(a_normal, vec3(1.0, 0.1, 0.01)));
    float reach = min(length(a_position.xz), 1.5) * a_uv.x;
    position += across * (sin(WavePhase()) * reach * WAVE_STRENGTH * 0.12);
#endif
    return i_axes * position + i_position.xyz;
}
#endif
