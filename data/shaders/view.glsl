// What every shader of the scene knows. Places are relative to the eye. Light is linear; the sky's colours are as
// they appear on the screen, and squaring such a colour makes it linear.

struct LocalLight {
    vec4 position;  // w: one over its range
    vec4 color;
    vec4 forward;  // w: 1 for a light that shines every way
    vec4 right;    // over the tangent of half its width
    vec4 up;       // over the tangent of half its height
};

layout(std140) uniform View {
    mat4 u_view_projection;
    mat4 u_to_shadow_map;
    vec4 u_to_light;  // the sun or the moon; w: metres to a texel of the shadow map
    vec4 u_light;
    vec4 u_ambient_sky;
    vec4 u_ambient_ground;
    vec4 u_zenith;
    vec4 u_horizon;
    vec4 u_sun_glow;
    vec4 u_to_sun;
    vec4 u_haze;  // x: one over the distance of half haze; y, z: slope and offset of its closing at the world's end
    vec4 u_eye;   // in the world, wrapped; w: seconds, wrapped
    vec4 u_lamp_map_scale;
    vec4 u_lamp_map_offset;
    ivec4 u_local_light_count;
    LocalLight u_local_lights[4];
};

#define TIME u_eye.w

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// The colour of the horizon, and so of the haze, in a direction.
vec3 HorizonColor(vec3 direction) {
    float sunward = 0.5 + 0.5 * dot(direction, u_to_sun.xyz);
    sunward *= sunward;
    return u_horizon.rgb + u_sun_glow.rgb * (sunward * sunward);
}

// The sky without its clouds.
vec3 ClearSky(vec3 direction) {
    float low = 1.0 - Saturate(direction.y);
    float low_squared = low * low;
    return mix(u_zenith.rgb, HorizonColor(direction), low_squared * mix(low_squared * low_squared, 1.0, 0.4));
}
