// Raindrops or snowflakes, a triangle each, that fall through a box which wraps around the eye.
#include "view.glsl"

uniform vec4 u_parameters[3];

#define VELOCITY u_parameters[0].xyz
#define RADIUS u_parameters[0].w
#define BLUR u_parameters[1].xyz
#define SWAY u_parameters[1].w
#define FORWARD u_parameters[2].xyz
#define OPACITY u_parameters[2].w

VARYING vec3 v_shape;  // xy: the drop is the unit disc; z: its opacity

#if VERTEX

const float kBox = 24.0;
const float kCabRadius = 2.4;  // nothing falls this near, where the cab may be

vec3 Scatter(int drop) {
    uvec3 bits = uint(drop + 1) * uvec3(0x9e3779b1u, 0x85ebca77u, 0xc2b2ae3du);
    bits = (bits ^ bits.yzx >> 15u) * 0x2c1b3c6du;
    return vec3(bits >> 8u) / 16777216.0;
}

void main() {
    vec3 chance = Scatter(gl_VertexID / 3);
    vec3 place = chance * kBox + VELOCITY * TIME - u_eye.xyz;
    place.xz += SWAY * sin(TIME * 1.3 + chance.yx * 40.0);
    vec3 middle = FORWARD * (kBox * 0.4);
    place = mod(place - middle, kBox) - kBox * 0.5 + middle;

    float distance = length(place);
    float radius = max(RADIUS, distance * 0.0011);  // never thinner than a pixel, but fainter
    vec3 aside = normalize(cross(BLUR, place));
    vec3 along = normalize(cross(place, aside));
    int corner = gl_VertexID % 3;
    v_shape.xy = corner == 0 ? vec2(0.0, 2.0) : vec2(corner == 1 ? -1.73 : 1.73, -1.0);
    v_shape.z = OPACITY * sqrt(RADIUS / radius) * Saturate(distance - kCabRadius);
    place += aside * (radius * v_shape.x) + (along * radius + BLUR * 0.5) * v_shape.y;
    gl_Position = u_view_projection * vec4(distance > kCabRadius ? place : -FORWARD, 1.0);
}

#else

out vec4 o_color;

void main() {
    float alpha = v_shape.z * Saturate(1.5 - 1.5 * dot(v_shape.xy, v_shape.xy));
    o_color = vec4(min(UnpackUnits(u_horizon) * 0.95 + 0.3, 1.0), 1.0) * alpha;
}

#endif
