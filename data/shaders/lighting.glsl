// How light reaches a surface and leaves it for the eye.

uniform highp sampler2DShadow u_shadow_map;
uniform sampler2D u_lamp_map;
uniform samplerCube u_reflection;

struct Surface {
    vec3 position;
    vec3 normal;
    vec3 to_eye;
    float gloss;
};

struct Light {
    vec3 diffuse;
    vec3 highlight;
};

// From linear light to the screen: true in the middle tones, with a slight toe and a long shoulder.
vec3 Develop(vec3 light) { return sqrt(light * (light + 0.14) / (light * (light * 0.97 + 0.4) + 0.2)); }

// The axes of something that looks along `forward` and does not roll.
mat3 LevelAxes(vec3 forward) {
    vec3 right = normalize(vec3(forward.z, 0.0, -forward.x) + vec3(1e-7, 0.0, 0.0));
    return mat3(right, cross(forward, right), forward);
}

#if SHADOWS
// As in shadow_map.cpp.
const float kShadowTexel = 1.0 / 2048.0;
const float kShadowDepthPerSide = 4.0;

float LitAt(vec3 place, float x, float y) { return texture(u_shadow_map, place + vec3(x, y, 0.0) * kShadowTexel); }

float SunVisibility(Surface surface) {
    mat3 axes = LevelAxes(-u_to_light);
    vec3 from_middle = (surface.position * axes + u_eye_in_shadow_map.xyz) * u_eye_in_shadow_map.w;
    from_middle += surface.normal * axes * (kShadowTexel * 2.0);
    from_middle.z /= kShadowDepthPerSide;
    vec3 place = from_middle + 0.5;
#if FINE
    float lit = (LitAt(place, 0.3, 0.9) + LitAt(place, 0.9, -0.3) + LitAt(place, -0.3, -0.9) + LitAt(place, -0.9, 0.3) +
                 LitAt(place, 0.0, 0.0)) / 5.0;
#else
    float lit = (LitAt(place, 0.0, 0.75) + LitAt(place, 0.65, -0.38) + LitAt(place, -0.65, -0.38)) / 3.0;
#endif
    float inside = Saturate((0.5 - max(abs(from_middle.x), abs(from_middle.y))) * 14.0);
    return mix(1.0, lit, inside * RECEIVES_SHADOWS);
}
#else
float SunVisibility(Surface surface) { return 1.0; }
#endif

// The strength of a light's glint, for a surface that mirrors all of it.
float Glint(Surface surface, vec3 to_light) {
    float roughness = mix(0.75, 0.035, surface.gloss * (2.0 - surface.gloss));
    float spread = roughness * roughness;
    float facing = Saturate(dot(surface.normal, normalize(to_light + surface.to_eye)));
    float falloff = facing * facing * (spread - 1.0) + 1.0;
    return spread / (falloff * falloff * (2.0 + 4.0 * roughness));
}

void AddLight(inout Light light, Surface surface, vec3 to_light, vec3 arriving) {
    light.diffuse += arriving;
#if SHINY
    light.highlight += arriving * Glint(surface, to_light);
#endif
}

#if LAMPS
// As in lamp_map.h.
const float kLampMapSide = 384.0;
const float kLampMapHeight = 128.0;

vec3 StreetLamps(Surface surface) {
    vec3 in_map = surface.position + u_eye_in_lamp_map.xyz;
    vec2 place = in_map.xz / kLampMapSide;
    vec4 pool = texture(u_lamp_map, place);
    float below_lamp = pool.a * kLampMapHeight - in_map.y;
    float near_middle = Saturate((0.25 - dot(place - 0.5, place - 0.5)) * 10.0);
    float taken = Saturate(below_lamp * 0.25 + 0.25) * (0.55 + 0.45 * surface.normal.y) * near_middle;
    return pool.rgb * pool.rgb * (4.0 * taken);
}

void AddLocalLight(inout Light light, Surface surface, LocalLight lamp) {
    vec4 position = vec4(UnpackPair(lamp.position_xy), UnpackPair(lamp.position_z_and_nearness));
    vec4 forward = vec4(UnpackPair(lamp.forward_xy), UnpackPair(lamp.forward_z_and_strength));
    vec2 narrowness = UnpackPair(lamp.narrowness);

    vec3 offset = position.xyz - surface.position;
    float squared = dot(offset, offset) + 1e-4;
    vec3 to_light = offset * inversesqrt(squared);
    float spent = squared * position.w * position.w;
    float left = Saturate(1.0 - spent);

    vec3 in_lamp = -to_light * LevelAxes(forward.xyz);
    vec2 aside = in_lamp.xy * narrowness / max(in_lamp.z, 1e-3);
    aside.y *= narrowness.y > narrowness.x && aside.y < 0.0 ? 0.45 : 1.0;  // a flat beam spills onto the ground
    float in_beam = Saturate(1.0 - dot(aside, aside));

    // A little wraps round, or a road would take nothing from the headlights that skim it.
    float facing = Saturate(dot(surface.normal, to_light) * 0.65 + 0.35);
    float share = left * left * in_beam * in_beam * facing / (1.0 + 3.0 * spent);
    AddLight(light, surface, to_light, UnpackLight(lamp.color) * (share * forward.w));
}
#endif

Light GatherLight(Surface surface) {
    vec3 ambient = mix(UnpackLight(u_ambient_ground), UnpackLight(u_ambient_sky), 0.55 + 0.45 * surface.normal.y);
#if OCCLUSION_MAP
    ambient *= texture(u_second_texture, v_uv).g;
#endif
    Light light = Light(ambient, vec3(0.0));
    float sunlit = Saturate(dot(surface.normal, u_to_light)) * SunVisibility(surface);
    AddLight(light, surface, u_to_light, UnpackLight(u_light) * sunlit);
#if LAMPS
    light.diffuse += StreetLamps(surface);
    AddLocalLight(light, surface, u_local_lights[0]);
#endif
#if MORE_LIGHTS
    AddLocalLight(light, surface, u_local_lights[1]);
    AddLocalLight(light, surface, u_local_lights[2]);
    AddLocalLight(light, surface, u_local_lights[3]);
#endif
    return light;
}

// What a surface mirrors, in linear light.
vec3 Mirrored(Surface surface) {
    vec3 ray = reflect(-surface.to_eye, surface.normal);
    float rough = 1.0 - surface.gloss;
#if REFLECTION_MAP
    vec3 seen = textureLod(u_reflection, ray, rough * 5.0).rgb;
    seen *= seen;
    return seen * (1.0 + 2.0 * seen * seen);  // gives the highlights back what developing took from them
#elif WATER
    vec3 sky = ClearSky(vec3(ray.x, abs(ray.y) + 0.1, ray.z));
    return sky * sky;
#else
    // Ground that darkens towards an uneven skyline: the edge between the two is what makes a surface look polished.
    // It lies low, so that upright panes catch the sky even when they are seen from above.
    vec3 sky = mix(ClearSky(ray), UnpackUnits(u_horizon), 0.3);
    float above = ray.y + 0.16 - 0.05 * abs(fract(ray.x * 1.7 + ray.z * 1.1) - 0.5);
    vec3 ground = UnpackLight(u_ambient_ground).ggg * (0.2 + 1.2 * Saturate(-above * 2.2));
    return mix(ground, sky * sky * 1.35, smoothstep(-1.0, 1.0, above / (0.05 + 1.6 * rough * rough)));
#endif
}

// How much more a surface mirrors at a grazing angle, from 0 to 1.
float Grazing(Surface surface) {
    float x = 1.0 - Saturate(dot(surface.normal, surface.to_eye));
    return x * x * x * x;
}
