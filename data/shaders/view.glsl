// What every shader of the scene knows. Places are relative to the eye. Light is linear; the sky's colours are as
// they appear on the screen, and squaring such a colour makes it linear. The ints are packed: see packing.h.

struct LocalLight {
    int position_xy;
    int position_z_and_nearness;  // one over its range
    int color;
    int narrowness;  // one over the tangents of half its width and half its height; 0 if it shines every way
    int forward_xy;
    int forward_z_and_strength;
};

layout(std140) uniform View {
    mat4 u_view_projection;
    vec4 u_eye;                // in the world, wrapped; w: seconds, wrapped
    vec4 u_eye_in_shadow_map;  // metres from its middle; w: one over its side
    vec4 u_eye_in_lamp_map;    // metres from its origin
    vec3 u_to_light;           // the sun or the moon
    int u_light;
    int u_ambient_sky;
    int u_ambient_ground;
    int u_zenith;
    int u_horizon;
    int u_sun_glow;
    int u_to_sun;
    int u_haze;  // one over the kilometres at which half of a colour is lost, and at which the world ends
    LocalLight u_local_lights[4];
};

#define TIME u_eye.w

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

vec3 UnpackUnits(int bits) { return vec3(ivec3(bits, bits >> 10, bits >> 20) & 1023) * (1.0 / 1023.0); }
vec3 UnpackDirection(int bits) { return UnpackUnits(bits) * 2.0 - 1.0; }
vec2 UnpackPair(int bits) { return unpackHalf2x16(uint(bits)); }

vec3 UnpackLight(int bits) {
    vec3 root = UnpackUnits(bits) * 3.0;
    return root * root;
}

// The colour of the horizon, and so of the haze, in a direction.
vec3 HorizonColor(vec3 direction) {
    float sunward = 0.5 + 0.5 * dot(direction, UnpackDirection(u_to_sun));
    sunward *= sunward;
    vec3 glow = UnpackUnits(u_sun_glow);
    glow.b -= 0.7 * glow.r;  // air that reddens the light takes its blue
    return UnpackUnits(u_horizon) + glow * (sunward * sunward);
}

// The sky without its clouds.
vec3 ClearSky(vec3 direction) {
    float low = 1.0 - Saturate(direction.y);
    float low_squared = low * low;
    return mix(UnpackUnits(u_zenith), HorizonColor(direction), low_squared * mix(low_squared * low_squared, 1.0, 0.45));
}
