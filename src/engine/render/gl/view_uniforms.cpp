#include "engine/render/gl/view_uniforms.h"

#include "engine/core/clock.h"
#include "engine/render/frame/lamp_map.h"
#include "engine/render/gl/shadow_map.h"

namespace fw {
namespace {

// Time and place wrap at these, so that floats hold them finely. The shaders' patterns repeat within them.
constexpr double kTimeWrap = 4000;
constexpr double kPlaceWrap = 960;
constexpr double kHazeThickensFrom = 0.55;  // of the distance at which the world ends

struct LocalLightBlock {
    glm::vec4 position_and_inverse_range;
    glm::vec4 color;
    glm::vec4 forward;
    glm::vec4 right;
    glm::vec4 up;
};

struct Block {
    glm::mat4 view_projection;
    glm::mat4 to_shadow_map;
    glm::vec4 to_light_and_shadow_texel;
    glm::vec4 light;
    glm::vec4 ambient_sky;
    glm::vec4 ambient_ground;
    glm::vec4 zenith;
    glm::vec4 horizon;
    glm::vec4 sun_glow;
    glm::vec4 to_sun;
    glm::vec4 haze;
    glm::vec4 eye_and_time;
    glm::vec4 lamp_map_scale;
    glm::vec4 lamp_map_offset;
    glm::ivec4 local_light_count;
    std::array<LocalLightBlock, Lighting::kMostLocalLights> local_lights;
};

LocalLightBlock Describe(const LocalLight& light, const Vec3& eye) {
    LocalLightBlock block{{light.pose.position - eye, 1 / light.range}, {light.color, 0}, {0, 0, 0, 1}};
    if (light.spread.x <= 0) return block;
    block.forward = {light.pose.rotation * kForward, 0};
    block.right = {light.pose.rotation * kRight / light.spread.x, 0};
    block.up = {light.pose.rotation * kUp / light.spread.y, 0};
    return block;
}

glm::vec4 Haze(const View& view, const Surroundings& surroundings) {
    if (!view.hazy) return {};
    const double thickening = 1 / (surroundings.world_ends_at * (1 - kHazeThickensFrom));
    return {1 / surroundings.lighting.haze_distance, thickening, kHazeThickensFrom / (1 - kHazeThickensFrom), 0};
}

}  // namespace

void ViewUniforms::Load(const View& view, const Surroundings& surroundings) const {
    const Lighting& lighting = surroundings.lighting;
    const Atmosphere& air = lighting.atmosphere;
    const Vec3& eye = view.Eye().position;
    Block block{.view_projection = view.ViewProjection(),
                .to_light_and_shadow_texel = {lighting.to_sun, 0},
                .light = {lighting.sun, 0},
                .ambient_sky = {lighting.ambient_sky, 0},
                .ambient_ground = {lighting.ambient_ground, 0},
                .zenith = {Rgb(air.zenith), 0},
                .horizon = {Rgb(air.horizon), 0},
                .sun_glow = {Rgb(air.sun_glow), 0},
                .to_sun = {air.to_sun, 0},
                .haze = Haze(view, surroundings),
                .eye_and_time = {glm::mod(eye, kPlaceWrap), std::fmod(Now(), kTimeWrap)}};
    if (const ShadowMap* shadows = surroundings.shadows) {
        block.to_shadow_map = shadows->MatrixFrom(eye);
        block.to_light_and_shadow_texel.w = static_cast<float>(shadows->MetresPerTexel());
    }
    if (const LampMap* lamps = surroundings.lamps) {
        const Vec3 scale{1 / LampMap::kSide, LampMap::kHeightRange, 1 / LampMap::kSide};
        const Vec3 from_origin = eye - lamps->Origin();
        block.lamp_map_scale = {scale, 0};
        block.lamp_map_offset = {from_origin.x * scale.x, from_origin.y, from_origin.z * scale.z, 0};
    }
    for (const LocalLight& light : lighting.local_lights)
        block.local_lights[block.local_light_count.x++] = Describe(light, eye);

    buffer_.Fill(GL_UNIFORM_BUFFER, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
}

}  // namespace fw
