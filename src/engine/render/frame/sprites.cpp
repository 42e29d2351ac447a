/*
 * Gathers live particles and halos into shared meshes of quads, so that many of them can go out in
 * one draw. Build empties the sheets but keeps them for reuse, lets each system and halo claim a
 * sheet by texture and blend, and hands the sheets to the draw list once they are filled. All
 * vertices are relative to the view's eye, so the meshes fit only the view they were built for.
 */
#include "engine/render/frame/sprites.h"

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/halo.h"
#include "engine/render/particle_system.h"

namespace fw {
namespace {

constexpr double kFarthestHalo = 450;
constexpr double kSmallestHalo = 0.007;  // its radius over its distance, so that far lamps still twinkle
constexpr double kHaloByDay = 0.45;

// `right` and `up` are half the quad's width and height. Corner uv (0, 0) lands at -right + up,
// the top left, so v runs downwards. Indices are offset by the vertices already there, which lets
// quads share a mesh.
void AddQuad(MeshData& data, const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        data.vertices.push_back(
            {.position = center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .uv = uv, .color = Pack(color)});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

// How a white puff of smoke looks in this light.
Color SmokeLight(const Lighting& lighting) {
    // The sum is linear light, and the root turns it back into a colour: 0.25 becomes 0.5. It is
    // capped at 1 first.
    const Vec3f light = glm::sqrt(glm::min(lighting.ambient_sky + lighting.sun * 0.35, 1.0f));
    return {light.r, light.g, light.b};
}

Color ColorOf(const Particle& particle, const ParticleStyle& style) {
    constexpr double kFadeInShare = 0.1;  // of its life
    const double lived = particle.age / particle.life;
    const Color color = Lerp(style.color, style.end_color, lived) * particle.color;
    // Alpha-blended puffs would pop into sight, so they fade in over the first tenth of their
    // life: at a twentieth they have half their alpha.
    const bool fades_in = style.blend == Blend::kAlpha && !style.flat;
    return fades_in ? color.WithAlpha(color.a * Clamp01(lived / kFadeInShare)) : color;
}

}  // namespace

// Two-sided because a flat particle lies as its owner does and may be seen from behind.
Material SpriteMaterial(std::shared_ptr<Texture> texture, Blend blend) {
    return {.shader = Shader::kUnlit, .texture = std::move(texture), .blend = blend, .two_sided = true};
}

void Sprites::Build(const View& view, const Lighting& lighting, DrawList& list) {
    for (Sheet& sheet : sheets_) {
        sheet.mesh.Edit().vertices.clear();
        sheet.mesh.Edit().indices.clear();
        // A null texture marks the sheet as free for SheetFor to claim.
        sheet.material.texture = nullptr;
    }
    for (const ParticleSystem* system : ParticleSystem::AllLive()) Add(*system, view, lighting);
    for (const Halo* halo : Halo::AllLive()) Add(*halo, view, lighting.atmosphere.night);
    for (const Sheet& sheet : sheets_) list.AddSprites(sheet.mesh, sheet.material);
}

MeshData& Sprites::SheetFor(const std::shared_ptr<Texture>& texture, Blend blend) {
    // Sheets are claimed from the front, so the free ones are all at the back. The search meets a
    // free sheet only after every claimed one has failed to match.
    auto sheet = std::ranges::find_if(sheets_, [&](const Sheet& candidate) {
        const Material& material = candidate.material;
        return !material.texture || (material.texture == texture && material.blend == blend);
    });
    // Appending to a deque leaves the earlier sheets where they are, so references to their meshes
    // and materials stay valid.
    if (sheet == sheets_.end()) sheet = sheets_.emplace(sheets_.end());
    if (!sheet->material.texture) {
        sheet->material = SpriteMaterial(texture, blend);
        sheet->material.draw_order = static_cast<int>(sheet - sheets_.begin());
    }
    return sheet->mesh.Edit();
}

void Sprites::Add(const Halo& halo, const View& view, double night) {
    double strength = halo.by_night_only ? night : Lerp(kHaloByDay, 1, night);
    if (strength <= 0 || !(view.layers & LayerBit(halo.Owner().Layer()))) return;
    const Object& lamp = halo.Owner();
    const Vec3 offset = lamp.Position() - view.Eye().position;
    const double distance = glm::length(offset);
    // By night a lamp is seen long after what carries it is culled.
    const double reach = std::min(kFarthestHalo, view.reach[lamp.Layer()] * Lerp(1, 4, night));
    // A distance of zero is turned away here because the code below divides by it.
    if (distance >= reach || distance == 0 || !view.Sees(lamp.Position(), halo.size)) return;

    // Full strength up to half the reach, then fading to nothing at its end: with a reach of 400
    // m, a halo at 300 m has half.
    strength *= InverseLerp(reach, reach / 2, distance);
    // The negated dot product is the cosine between the lamp's forward and the way to the eye. The
    // halo is full from 0.6 up and gone at -0.1, a little past side-on.
    if (halo.directional) strength *= SmoothStep(-0.1, 0.6, -glm::dot(lamp.Forward(), offset) / distance);
    if (strength <= 0) return;

    // Drawn nearer than its lamp, at the same size on the screen, so that the lamp's housing does not cut it.
    const double nearer = 1 - std::min(halo.size / 2 / distance, 0.5);
    // Offset and radius shrink by the same factor, which keeps the size on the screen. A halo of
    // size 2 at 10 m has `nearer` 0.9: it is drawn at 9 m with radius 0.9. The second term is the
    // least radius, which vanishes by day.
    const double radius = std::max(halo.size / 2, distance * kSmallestHalo * night * std::min(halo.size, 1.0)) * nearer;
    const Quat& facing = view.Eye().rotation;
    AddQuad(SheetFor(The<StockTextures>().flare, Blend::kAdditive), offset * nearer, facing * kRight * radius,
            facing * kUp * radius, halo.color.WithAlpha(halo.color.a * strength));
}

void Sprites::Add(const ParticleSystem& system, const View& view, const Lighting& lighting) {
    const Object& owner = system.Owner();
    // Returning before SheetFor keeps a system with nothing to draw from claiming a sheet.
    if (system.particles.empty() || !(view.layers & LayerBit(owner.Layer()))) return;
    const ParticleStyle& style = system.style;
    // Particles that are not local already hold world places, so the identity pose leaves them as
    // they are.
    const Pose space = style.local ? owner.WorldPose() : Pose{};
    const Color light = style.blend == Blend::kAdditive ? kWhite : SmokeLight(lighting);
    MeshData& sheet = SheetFor(style.texture ? style.texture : The<StockTextures>().puff, style.blend);

    for (const Particle& particle : system.particles) {
        const Vec3 position = space * particle.position;
        const double radius = particle.size / 2 * Lerp(1, style.growth, particle.age / particle.life);
        const Vec3 offset = position - view.Eye().position;
        if (!view.Sees(position, radius) || glm::length(offset) > view.reach[owner.Layer()]) continue;

        const Quat facing = style.flat ? owner.Rotation() : view.Eye().rotation * AngleAxis(particle.angle, kForward);
        Vec3 right = facing * kRight * radius;
        Vec3 up = facing * kUp * radius;
        // A moving particle with stretch becomes a streak along its path, turned about that path
        // to face the eye. At speed 10 and stretch 0.1 the way is 1 m; with radius 0.05 the half
        // length is 0.55, so the round ends reach past both ends of the way.
        if (const Vec3 way = space.rotation * particle.velocity * style.stretch; way != Vec3{}) {
            right = Normalized(glm::cross(way, offset)) * radius;
            up = way / 2 + Normalized(way) * radius;
        }
        // A puff about to swallow the camera thins out: it would hide the view, and cost a screenful of pixels.
        const double clearance = style.flat ? 1 : InverseLerp(radius, 3 * radius, glm::length(offset));
        // Clearance scales only the alpha: 0 at one radius from the eye, 1 at three, so a puff of
        // radius 1 at 2 m is half as opaque.
        const Color color = ColorOf(particle, style) * light.WithAlpha(clearance);
        if (color.a > 0) AddQuad(sheet, offset, right, up, color);
    }
}

}  // namespace fw
