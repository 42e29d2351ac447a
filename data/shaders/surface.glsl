// Every mesh of the scene. The colour it writes is multiplied by its alpha.
#include "view.glsl"
#include "material.glsl"

#define HAS_UV (TEXTURED + EMISSION_MAP + OCCLUSION_MAP > 0)

VARYING vec4 v_position;  // w: its own glow
VARYING vec4 v_color;
#if !UNLIT
VARYING vec3 v_normal;
#endif
#if HAS_UV
VARYING vec2 v_uv;
#endif
#if DYE_MASK
VARYING vec3 v_dye;
#endif
#if SHINY
VARYING vec3 v_finish;  // metal, gloss, clear coat
#endif

#if VERTEX

void main() {
    vec3 position = PlaceVertex();
    gl_Position = u_view_projection * vec4(position, 1.0);
    v_position = vec4(position, a_finish.z);

    vec4 dye = COLOR * i_tint;
    dye.rgb = mix(vec3(1.0), dye.rgb, a_finish.w);
    v_color = vec4(a_color.rgb, mix(1.0, a_color.a * dye.a, IS_BLENDED) * i_position.w);
#if DYE_MASK
    v_dye = dye.rgb;
#else
    v_color.rgb *= dye.rgb;
#endif
#if WAVING
    v_color.rgb *= 1.0 - 0.14 * min(WAVE_STRENGTH, 1.0) * (0.5 + 0.5 * cos(WavePhase()));
#endif
#if !UNLIT
    vec3 squared_scale = vec3(dot(i_axes[0], i_axes[0]), dot(i_axes[1], i_axes[1]), dot(i_axes[2], i_axes[2]));
    v_normal = normalize(i_axes * (a_normal / squared_scale) + vec3(0.0, 1e-9, 0.0));
#endif
#if HAS_UV
    v_uv = a_uv * UV_SCALE + UV_OFFSET;
#endif
#if SHINY
    v_finish = vec3(max(a_finish.xy, LEAST_METAL_AND_GLOSS), CLEAR_COAT * a_finish.w);
#endif
}

#else

uniform sampler2D u_second_texture;  // emission, occlusion, or the ripples of water
#include "lighting.glsl"

out vec4 o_color;

// Keeps markings sharp on a road that is seen at a grazing angle.
const float kSharpening = -0.7;
const float kGlowStrength = 1.8;

vec4 OwnColor() {
#if TEXTURED
    vec4 texel = texture(u_texture, v_uv, kSharpening);
#if DISTANCE_FIELD
    texel.a = Saturate((texel.a - 0.5) / max(fwidth(texel.a), 1e-3) + 0.5);
#endif
#if DYE_MASK
    texel = vec4(texel.rgb * mix(vec3(1.0), v_dye, texel.a), 1.0);
#endif
#if CUTOUT
    if (texel.a < 0.5) discard;
#endif
    return v_color * vec4(texel.rgb, mix(1.0, texel.a, IS_BLENDED));
#else
    return v_color;
#endif
}

#if !UNLIT
vec3 Normal(vec3 to_eye) {
#if WATER
    vec2 place = v_position.xz + u_eye.xz;
    float drift = TIME * WAVE_SPEED;
    vec2 slope = texture(u_second_texture, place / 96.0 + drift * vec2(0.004, 0.002)).gb +
                 texture(u_second_texture, place.yx / 40.0 - drift * vec2(0.005, 0.008)).bg - 1.0;
    return normalize(vec3(slope.x, 2.2 / max(WAVE_STRENGTH, 0.01), slope.y));
#else
#if SHINY
    vec3 normal = normalize(v_normal);
#else
    vec3 normal = v_normal;
#endif
    return dot(normal, to_eye) * IS_TWO_SIDED < 0.0 ? -normal : normal;
#endif
}

vec3 Emission(vec3 albedo) {
    vec3 own = albedo * v_position.w;
#if EMISSION_MAP
    vec3 texel = texture(u_second_texture, v_uv, kSharpening).rgb;
    own += texel * texel;
#endif
    return own * EMISSION * kGlowStrength;
}

vec4 Shade(vec4 color, vec3 to_eye) {
    Surface surface = Surface(v_position.xyz, Normal(to_eye), to_eye, 0.0);
    vec3 albedo = color.rgb * color.rgb;
    vec3 emission = Emission(albedo);
    albedo *= 1.0 - 0.45 * WETNESS;
#if SHINY
    float metal = v_finish.x;
    float coat = v_finish.z;
    surface.gloss = max(v_finish.y, max(coat * 0.88, SHEEN * 0.7));
    Light light = GatherLight(surface);

    vec3 head_on = mix(vec3(0.03 + 0.035 * coat + 0.07 * IS_GLASS), albedo, metal);
    vec3 mirroring = mix(head_on, vec3(1.0), Grazing(surface) * surface.gloss * surface.gloss * 0.8);
    // Paint lends some of its hue to what it mirrors: a red cab stays red under a blue sky.
    vec3 hue = mix(vec3(1.0), (albedo + 0.02) / (max(albedo.r, max(albedo.g, albedo.b)) + 0.02), 0.55 * coat);
    vec3 mirrored = Mirrored(surface) * mirroring * hue * REFLECTION + light.highlight * head_on;
    // Metal keeps a little of a matt look, or it would turn black wherever it faces the ground.
    vec3 matt = albedo * light.diffuse * (1.0 - 0.78 * metal) * (1.0 - mirroring.g * (1.0 - metal)) + emission;
    // Glass hides what lies behind it as far as it mirrors.
    float mirror_alpha = IS_GLASS * min(mirroring.g * REFLECTION.g * 1.5, 1.0) * Saturate(color.a * 20.0);
    float alpha = color.a + (1.0 - color.a) * mirror_alpha;
    vec3 seen = mix(matt + mirrored, (matt * color.a + mirrored) / max(alpha, 1e-3), IS_GLASS);
    return vec4(Develop(seen), alpha);
#else
    vec3 sky = UnpackUnits(u_horizon) * UnpackUnits(u_horizon);
    vec3 matt = albedo * GatherLight(surface).diffuse + emission;
    return vec4(Develop(mix(matt, sky, SHEEN * Grazing(surface) * Saturate(color.g * 2.6) * 0.3)), color.a);
#endif
}
#endif

float HazeAt(float metres) {
    vec2 depths = UnpackPair(u_haze) * (metres * 0.001);
    float thickness = depths.x * (0.6 + 0.4 * depths.x);
    return mix(thickness / (1.0 + thickness), 1.0, Saturate(depths.y * 2.2 - 1.2));
}

void main() {
    float squared = dot(v_position.xyz, v_position.xyz);
    float nearness = inversesqrt(squared);
    vec3 direction = v_position.xyz * nearness;
    vec4 color = OwnColor();
#if !UNLIT
    color = Shade(color, -direction);
#endif
    vec3 hazed = mix(color.rgb, HorizonColor(direction) * COVERS, HazeAt(squared * nearness));
    o_color = vec4(hazed, COVERS) * color.a;
}

#endif
