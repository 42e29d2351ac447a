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

float SunVisibility(Surface surface) {
#if SHADOWS
    vec3 lifted = surface.position + surface.normal * (u_to_light.w * 1.5);
    vec3 place = (u_to_shadow_map * vec4(lifted, 1.0)).xyz;
    const float kTexel = 1.0 / 2048.0;
#if FINE
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) lit += texture(u_shadow_map, place + vec3(x, y, 0) * (kTexel * 0.8)) / 9.0;
#else
    float lit = texture(u_shadow_map, place);
#endif
    vec3 from_middle = abs(place - 0.5);
    float inside = Saturate((0.5 - max(max(from_middle.x, from_middle.y), from_middle.z)) * 14.0);
    return mix(1.0, lit, inside * RECEIVES_SHADOWS);
#else
    return 1.0;
#endif
}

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
vec3 StreetLamps(Surface surface) {
    vec2 place = surface.position.xz * u_lamp_map_scale.xz + u_lamp_map_offset.xz;
    vec4 pool = texture(u_lamp_map, place);
    float below_lamp = pool.a * u_lamp_map_scale.y - u_lamp_map_offset.y - surface.position.y;
    float near_middle = Saturate((0.25 - dot(place - 0.5, place - 0.5)) * 10.0);
    float taken = Saturate(below_lamp * 0.25 + 0.25) * (0.55 + 0.45 * surface.normal.y) * near_middle;
    return pool.rgb * pool.rgb * (4.0 * taken);
}

void AddLocalLight(inout Light light, Surface surface, LocalLight lamp) {
    vec3 offset = lamp.position.xyz - surface.position;
    float squared = dot(offset, offset) + 1e-4;
    vec3 to_light = offset * inversesqrt(squared);
    float spent = squared * lamp.position.w * lamp.position.w;
    float left = Saturate(1.0 - spent);

    float ahead = max(lamp.forward.w - dot(to_light, lamp.forward.xyz), 1e-3);
    vec2 aside = vec2(dot(to_light, lamp.right.xyz), dot(to_light, lamp.up.xyz));
    float in_beam = Saturate(1.0 - dot(aside, aside) / (ahead * ahead));

    // A little wraps round, or a road would take nothing from the headlights that skim it.
    float facing = Saturate(dot(surface.normal, to_light) * 0.75 + 0.25);
    AddLight(light, surface, to_light, lamp.color.rgb * (left * left * in_beam * in_beam * facing / (1.0 + 3.0 * spent)));
}
#endif

Light GatherLight(Surface surface) {
    Light light = Light(mix(u_ambient_ground.rgb, u_ambient_sky.rgb, 0.55 + 0.45 * surface.normal.y), vec3(0.0));
    float sunlit = Saturate(dot(surface.normal, u_to_light.xyz)) * SunVisibility(surface);
    AddLight(light, surface, u_to_light.xyz, u_light.rgb * sunlit);
#if LAMPS
    light.diffuse += StreetLamps(surface);
    for (int i = 0; i < u_local_light_count.x; ++i) AddLocalLight(light, surface, u_local_lights[i]);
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
#else
    vec3 sky = ClearSky(ray);
    sky *= sky * 1.35;
#if WATER
    return sky * 0.75;
#else
    // Ground that darkens towards an uneven skyline: the edge between the two is what makes a surface look polished.
    float skyline = 0.04 + 0.05 * abs(fract(ray.x * 2.3 + ray.z * 1.1) - 0.5) + 0.04 * abs(fract(ray.z * 4.7) - 0.5);
    vec3 ground = u_ambient_ground.ggg * vec3(1.0, 1.0, 1.03) * (0.55 + 1.3 * Saturate(-ray.y * 3.0));
    return mix(ground, sky, Saturate((ray.y - skyline) / (0.03 + 2.0 * rough * rough) + 0.5));
#endif
#endif
}

// How much more a surface mirrors at a grazing angle, from 0 to 1.
float Grazing(Surface surface) {
    float x = 1.0 - Saturate(dot(surface.normal, surface.to_eye));
    return x * x * x * x;
}
