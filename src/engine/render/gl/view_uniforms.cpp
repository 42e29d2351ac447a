/*
 * Gathers what the shaders need to know about a view and its light into one block, and uploads it
 * to uniform binding 0. Most colours and the lamps' numbers are packed into ints, and places are
 * given relative to the eye or to a map. A later Load replaces the block, so draws have to follow
 * the Load of their own view.
 */
#include "engine/render/gl/view_uniforms.h"

#include "engine/core/clock.h"
#include "engine/render/frame/lamp_map.h"
#include "engine/render/gl/packing.h"
#include "engine/render/gl/shadow_map.h"

namespace fw {
namespace {

// Time and place wrap at these, so that floats hold them finely. The shaders' patterns repeat within them.
constexpr double kTimeWrap = 4000;
// An eye at 1000 is sent as 40, and one at -10 as 950, since glm::mod rounds down.
constexpr double kPlaceWrap = 960;
constexpr double kMetresPerKilometre = 1000;

// The padding makes eight ints, 32 bytes, so that an array of these stays on 16-byte rows.
struct LocalLightBlock {
    int position_xy = 0;
    int position_z_and_nearness = 0;
    int color = 0;
    int narrowness = 0;
    int forward_xy = 0;
    int forward_z_and_strength = 0;
    std::array<int, 2> padding{};
};

// The order and the padding must match the shaders' block. A Vec3f and the int after it share a
// row of 16 bytes, and local_lights starts at byte 160.
struct Block {
    glm::mat4 view_projection;
    glm::vec4 eye_and_time;
    glm::vec4 eye_in_shadow_map;
    glm::vec4 eye_in_lamp_map;
    Vec3f to_light;
    int light = 0;
    int ambient_sky = 0;
    int ambient_ground = 0;
    int zenith = 0;
    int horizon = 0;
    int sun_glow = 0;
    int to_sun = 0;
    int haze = 0;
    int padding = 0;
    std::array<LocalLightBlock, Lighting::kMostLocalLights> local_lights;
};

LocalLightBlock Describe(const LocalLight& light, const Vec3& eye) {
    const Vec3 position = light.position - eye;
    // A light without a spread gets zeros instead of a division by zero.
    const Vec2 narrowness = light.spread.x > 0 ? 1.0 / light.spread : Vec2{};
    return {PackPair(position.x, position.y),
            PackPair(position.z, 1 / light.range),
            PackLight(light.color),
            PackPair(narrowness.x, narrowness.y),
            PackPair(light.forward.x, light.forward.y),
            PackPair(light.forward.z, light.strength)};
}

int Haze(const View& view, const Surroundings& around) {
    if (!view.hazy) return 0;
    // Both are shares per kilometre: a haze distance of 5000 m gives 0.2, and a world without end
    // gives 0.
    return PackPair(kMetresPerKilometre / around.lighting.haze_distance, kMetresPerKilometre / around.world_ends_at);
}

}  // namespace

void ViewUniforms::Load(const View& view, const Surroundings& around) const {
    const Lighting& lighting = around.lighting;
    const Atmosphere& air = lighting.atmosphere;
    const Vec3& eye = view.Eye().position;
    Block block{.view_projection = view.ViewProjection(),
                .eye_and_time = {glm::mod(eye, kPlaceWrap), std::fmod(Now(), kTimeWrap)},
                .to_light = lighting.to_sun,
                .light = PackLight(lighting.sun),
                .ambient_sky = PackLight(lighting.ambient_sky),
                .ambient_ground = PackLight(lighting.ambient_ground),
                .zenith = PackUnits(Rgb(air.zenith)),
                .horizon = PackUnits(Rgb(air.horizon)),
                .sun_glow = PackUnits(Rgb(air.sun_glow)),
                .to_sun = PackDirection(air.to_sun),
                .haze = Haze(view, around)};
    // Without a map its field stays zero. The inverse side turns metres into shares of the map's
    // width.
    if (around.shadows) block.eye_in_shadow_map = {around.shadows->PlaceOf(eye), 1 / around.shadows->Side()};
    if (around.lamps) block.eye_in_lamp_map = {eye - around.lamps->Origin(), 0};
    // The block has room for kMostLocalLights, and this loop relies on the lighting to hold no
    // more.
    for (std::size_t i = 0; i < lighting.local_lights.size(); ++i)
        block.local_lights[i] = Describe(lighting.local_lights[i], eye);

    buffer_.Fill(GL_UNIFORM_BUFFER, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
}

}  // namespace fw
