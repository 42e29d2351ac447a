// The sky with its sun, moon, stars and clouds, in the screen's own colours.
#include "view.glsl"

uniform vec4 u_parameters[5];
uniform ivec4 u_packed;

#define RAYS mat3(u_parameters[0].xyz, u_parameters[1].xyz, u_parameters[2].xyz)
#define TO_SUN u_parameters[3].xyz
#define TO_MOON u_parameters[4].xyz
#define CLOUD_LIGHT UnpackUnits(u_packed.x)
#define CLOUD_SHADE UnpackUnits(u_packed.y)
#define CLOUD_COVER UnpackUnits(u_packed.z).x
#define STARLIGHT UnpackUnits(u_packed.z).y

VARYING vec3 v_ray;

#if VERTEX

// A rectangle covers the picture, at its greatest depth.
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 1.0, 1.0);
    v_ray = RAYS * gl_Position.xyz;
}

#else

uniform sampler2D u_texture;
out vec4 o_color;

vec3 Sun(vec3 direction) {
    float away = 1.0 - dot(direction, TO_SUN);
    float disc = Saturate((0.00022 - away) * 14000.0);
    float aura = 0.55 / (1.0 + away * 700.0) + 0.16 / (1.0 + away * 30.0);
    return (disc + aura) * (CLOUD_LIGHT * vec3(1.0, 0.93, 0.75)) * Saturate(TO_SUN.y * 10.0 + 1.0);
}

#if STARS
vec3 Scatter(vec3 cell) {
    vec3 mixed = fract(cell * vec3(0.1371, 0.2113, 0.1733));
    mixed += dot(mixed, mixed.zxy + 27.17);
    return fract(mixed.xyz * mixed.yzx + mixed.zxy);
}

// At most one star in each cell of a grid around the eye.
float Stars(vec3 direction) {
    vec3 place = direction * 95.0;
    vec3 chance = Scatter(floor(place));
    vec3 offset = fract(place) - (0.3 + 0.4 * chance);
    float brightness = fract(chance.x * 37.0 + chance.y * 11.0);
    return Saturate(1.0 - dot(offset, offset) * 26.0) * brightness * brightness * brightness * 1.4;
}

vec3 Moon(vec3 direction) {
    const float kRadius = 0.022;
    vec3 offset = (direction - TO_MOON) / kRadius;
    float out_squared = dot(offset, offset);
    vec3 from_shadow = offset - vec3(0.9, 0.75, 0.0);
    float lit = Saturate((1.0 - out_squared) * 8.0) * Saturate(dot(from_shadow, from_shadow) * 1.4 - 0.3);
    return vec3(0.95, 0.95, 0.88) * lit + vec3(0.13, 0.16, 0.22) / (1.0 + out_squared * 0.06);
}
#endif

vec3 BehindClouds(vec3 sky, vec3 direction) {
    vec2 place = direction.xz / (abs(direction.y) + 0.22) * 0.15 + TIME * vec2(0.00075, 0.00025);
    vec4 billow = textureLod(u_texture, place, 0.0);
    float clear_of_haze = Saturate(direction.y * 7.0 - 0.08);
    // Finer puffs, where the clouds are near enough to show them.
    billow.rgb += (textureLod(u_texture, place.yx * 5.0, 0.0).rgb - 0.5) * vec3(0.17, 0.3, 0.3) * Saturate(direction.y * 4.0);

    float veil = Saturate(billow.a * 2.0 - 1.0);
    sky = mix(sky, CLOUD_LIGHT, veil * veil * 0.45 * clear_of_haze);

    // A heap is bright on its sunward and upper slopes and at its thin edges, and dark where it is deep.
    float depth = billow.r - mix(0.72, 0.08, CLOUD_COVER);
    vec2 towards_light = u_to_light.xz * 0.8 - direction.xz * 0.8;
    float lit = Saturate(0.9 - depth * 1.7 - dot(billow.gb - 0.5, towards_light) * 1.1);
    float sunward = Saturate(dot(direction, TO_SUN) * 5.0 - 4.0);
    vec3 cloud = mix(CLOUD_SHADE, CLOUD_LIGHT * (1.0 + 0.22 * sunward * sunward), lit);
    return mix(sky, cloud, smoothstep(0.0, 0.1, depth) * clear_of_haze);
}

void main() {
    vec3 direction = normalize(v_ray);
    float above_ground = Saturate(direction.y * 40.0) * Saturate(3.0 - 3.0 * CLOUD_COVER);
    vec3 lights = Sun(direction);
#if STARS
    lights += (Stars(direction) * Saturate(direction.y * 4.0) + Moon(direction)) * STARLIGHT;
#endif
    vec3 sky = BehindClouds(min(ClearSky(direction) + lights * above_ground, 1.0), direction);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    o_color = vec4(sky + dither / 255.0, 1.0);
}
#endif
