/*
 * Turns what a view sees into sorted, instanced draw batches, for a picture or for shadows. Begin
 * sets the view and empties the list, the Add methods cull and append one item for each visible
 * section of each instance, and Finish merges items of equal key into batches and orders those.
 * Meshes seen only in part are cut into runs of patches on the way. The view is kept by pointer,
 * so it has to outlive the adding.
 */
#include "engine/render/frame/draw_list.h"

#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_patches.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

constexpr double kFadeBegins = 0.88;  // of the cull distance
// Drawing this many unseen patches is cheaper than a draw call more.
constexpr std::uint32_t kMostPatchesBridged = 3;

// The order matters: stages from kDecal on are sorted as blended, and those before kFading are
// counted as opaque.
enum class Stage { kOpaque, kCutout, kFading, kDecal, kBlended, kSprites };

Stage StageOf(const DrawBatch& batch) {
    const Material& material = *batch.key.material;
    // AddSprites marks its item with a distance of -1; the other items carry real distances, which
    // are not negative.
    if (batch.distance < 0) return Stage::kSprites;
    if (material.IsBlended())
        return material.depth_bias > 0 && material.shader != Shader::kGlass ? Stage::kDecal : Stage::kBlended;
    if (batch.key.fading) return Stage::kFading;
    return material.cutout ? Stage::kCutout : Stage::kOpaque;
}

// Opaque and cutout share the first place of the tuple, so a material's draw_order ranks across
// both before the stage parts them. Solid things then go nearest first, which lets depth reject
// what is hidden, and blended ones farthest first. The indices settle ties.
auto DrawingOrder(const DrawBatch& batch) {
    const Stage stage = StageOf(batch);
    const bool blends = stage >= Stage::kDecal;
    const Material& material = *batch.key.material;
    // Fading things write depth, so that the nearest hides the rest just as it will once it is solid.
    return std::tuple(std::max(stage, Stage::kCutout), material.draw_order, stage, blends ? material.depth_bias : 0,
                      blends ? -batch.distance : batch.distance, batch.key.indices);
}

bool IsInDetailRange(const MeshRenderer::DetailRange& range, const Vec3& eye, double lod_bias) {
    if (!range.measured_from) return true;
    // A bias of 2 makes 100 m count as 50. The range is half open, so of two that meet at 50 just
    // the farther one applies there.
    const double distance = glm::distance(range.measured_from->Position(), eye) / lod_bias;
    return distance >= range.from && distance < range.to;
}

Mesh::Section Overlap(const Mesh::Section& a, const Mesh::Section& b) {
    const std::uint32_t first = std::max(a.first_index, b.first_index);
    const std::uint32_t end = std::min(a.first_index + a.index_count, b.first_index + b.index_count);
    // Ranges that do not meet give a count of zero rather than an unsigned wrap: 0 to 300 against
    // 600 to 900 has first 600 and end 300, and so 600 - 600.
    return {first, std::max(first, end) - first};
}

}  // namespace

void DrawList::Begin(const View& view, Purpose purpose) {
    view_ = &view;
    purpose_ = purpose;
    lod_bias_ = The<RenderSettings>().lod_bias;
    items_.clear();
}

void DrawList::AddScene(const Census& census) {
    for (const Census::Entry& entry : census.Entries()) Add(entry);
    for (const InstancedRenderer* renderer : InstancedRenderer::AllLive()) Add(*renderer);
}

void DrawList::Add(const Census::Entry& entry) {
    const Bounds& bounds = entry.bounds;
    // The tests on the entry alone come first, so that a culled renderer is never fetched from
    // memory.
    if (!(view_->layers & LayerBit(entry.layer)) || bounds.IsEmpty() || !view_->Sees(bounds)) return;
    const float fade = FadeAt(bounds.DistanceTo(view_->measured_from), entry.layer);
    const MeshRenderer& renderer = *entry.renderer;
    if (fade <= 0 || !Wants(renderer, entry.layer) || IsHiddenByDetail(bounds, renderer)) return;
    if (!IsInDetailRange(renderer.detail_range, view_->measured_from, lod_bias_)) return;

    const Object& owner = renderer.Owner();
    // The position is relative to the eye, while the axes hold just rotation and scale.
    const DrawInstance instance{glm::dmat3(owner.WorldMatrix()), owner.Position() - view_->Eye().position, fade,
                                Pack(renderer.tint)};
    if (view_->SeesAllOf(bounds) || renderer.mesh->Patches().empty())
        AddSections(*renderer.mesh, renderer, instance, SortingDistance(bounds, renderer));
    else
        AddPatches(renderer, instance);
}

// Each run of patches that the view sees is drawn by itself.
void DrawList::AddPatches(const MeshRenderer& renderer, const DrawInstance& instance) {
    const std::span<const Bounds> patches = renderer.mesh->Patches();
    const Mat4 to_world = renderer.Owner().WorldMatrix();
    Bounds run;
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    const auto end_run = [&] {
        if (run.IsEmpty()) return;
        // The exchange empties the run as it is read, so that the next seen patch starts a new
        // one. Patch i has to own the indices from i * kIndicesPerPatch on.
        AddSections(*renderer.mesh, renderer, instance, SortingDistance(std::exchange(run, {}), renderer),
                    {first * kIndicesPerPatch, (end - first) * kIndicesPerPatch});
    };
    for (std::uint32_t i = 0; i < patches.size(); ++i) {
        const Bounds patch = Transformed(patches[i], to_world);
        if (!view_->Sees(patch) || IsHiddenByDetail(patch, renderer)) continue;
        // With patches 0 to 4 in the run, end is 5: patch 8 still joins and draws the unseen 5, 6
        // and 7 along with it, but patch 9 starts a new run.
        if (i > end + kMostPatchesBridged) end_run();
        if (run.IsEmpty()) first = i;
        end = i + 1;
        run.Include(patch.min);
        run.Include(patch.max);
    }
    end_run();
}

void DrawList::Add(const InstancedRenderer& renderer) {
    const int layer = renderer.Owner().Layer();
    if (!Wants(renderer, layer) || renderer.levels.empty()) return;
    const double last_level_ends = renderer.levels.back().up_to * lod_bias_;
    // Past its last level an instance has no mesh to draw, so that limit cuts the layer's reach
    // short.
    const double reach = std::min(view_->reach[layer], last_level_ends);
    for (const InstancedRenderer::Cell& cell : renderer.Cells()) {
        if (cell.bounds.DistanceTo(view_->measured_from) > reach || !view_->Sees(cell.bounds)) continue;
        for (const InstancedRenderer::Placed& placed : cell.instances) {
            const double distance = glm::distance(placed.center, view_->measured_from);
            if (distance >= reach || !view_->Sees(placed.center, placed.radius)) continue;
            float fade = FadeAt(distance, layer);
            // Instances also fade towards the end of the last level, unless it has no end.
            if (std::isfinite(last_level_ends)) fade *= InverseLerp(1, kFadeBegins, distance / last_level_ends);
            if (fade <= 0) continue;
            // The distance is below the last level's limit by now, so the search cannot come up
            // empty. The first match wins, so levels have to be listed from near to far.
            const auto level = std::ranges::find_if(
                renderer.levels, [&](const auto& candidate) { return distance < candidate.up_to * lod_bias_; });
            AddSections(*level->mesh, renderer,
                        {placed.axes, placed.position - view_->Eye().position, fade, placed.tint}, distance);
        }
    }
}

void DrawList::AddSprites(const Mesh& mesh, const Material& material) {
    if (mesh.TriangleCount() > 0) items_.push_back({.key = {&mesh, &material, mesh.SectionAt(0)}, .distance = -1});
}

bool DrawList::Wants(const Appearance& look, int layer) const {
    return (view_->layers & LayerBit(layer)) && !look.materials.empty() &&
           (purpose_ == Purpose::kPicture || look.casts_shadows);
}

float DrawList::FadeAt(double distance, int layer) const {
    // With a reach of 500 m a thing is solid at 440, half faded at 470 and gone at 500.
    return static_cast<float>(InverseLerp(1, kFadeBegins, distance / view_->reach[layer]));
}

double DrawList::SortingDistance(const Bounds& bounds, const MeshRenderer& renderer) const {
    // A stand-in lies inside the things that it stands in for.
    if (renderer.stands_in_for_layer) return view_->reach[*renderer.stands_in_for_layer];
    // Among things that enclose the eye the small ones, such as a dashboard, hide the most.
    constexpr double kSizeWeight = 0.1;
    // Around an eye inside both, a box with a 10 m diagonal sorts at 1 and one of 2 m at 0.2, so
    // the smaller is drawn first.
    return bounds.DistanceTo(view_->measured_from) + kSizeWeight * glm::length(bounds.Size());
}

// A stand-in is not wanted where all of it lies among the things that it stands in for.
bool DrawList::IsHiddenByDetail(const Bounds& bounds, const MeshRenderer& renderer) const {
    if (!renderer.stands_in_for_layer) return false;
    const Vec3 to_farthest_corner = glm::abs(bounds.Center() - view_->measured_from) + bounds.Size() / 2;
    return glm::length(to_farthest_corner) < view_->reach[*renderer.stands_in_for_layer] * kFadeBegins;
}

void DrawList::AddSections(const Mesh& mesh, const Appearance& look, const DrawInstance& instance, double distance,
                           const Mesh::Section& within) {
    const bool for_shadows = purpose_ == Purpose::kShadows;
    for (int section = 0; section < mesh.SectionCount(); ++section) {
        // Wants has already turned away an empty list, for which size() - 1 would wrap around.
        const Material* material = look.materials[std::min<std::size_t>(section, look.materials.size() - 1)].get();
        const Mesh::Section indices = Overlap(mesh.SectionAt(section), within);
        if (!material || indices.index_count == 0) continue;
        if (for_shadows && (material->IsBlended() || material->depth_bias > 0)) continue;
        // OpenGL leaves the result undefined when a texture is read while it is being drawn into.
        if (material->texture && material->texture.get() == view_->drawn_into) continue;
        // A negative determinant means a mirrored instance, whose triangles wind the other way.
        // For shadows, receiving and fading are set alike for all, so that they do not split
        // batches.
        const DrawKey key{.mesh = &mesh,
                          .material = material,
                          .indices = indices,
                          .inside_out = glm::determinant(instance.axes) < 0,
                          .receives_shadows = look.receives_shadows || for_shadows,
                          .fading = instance.fade < 1 && !for_shadows && !material->IsBlended()};
        items_.push_back({key, static_cast<float>(distance), instance});
    }
}

void DrawList::Finish() {
    // Equal keys have to lie side by side, since the loop below compares an item with the last
    // batch alone. Within a key the instances get their own drawing order.
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.key.material->IsBlended() ? a.distance > b.distance : a.distance < b.distance;
    });

    batches_.clear();
    instances_.clear();
    for (const Item& item : items_) {
        if (batches_.empty() || batches_.back().key != item.key)
            batches_.push_back({item.key, item.distance, static_cast<int>(instances_.size())});
        DrawBatch& batch = batches_.back();
        // A blended batch opens with its farthest instance, so the nearest has to be looked for.
        batch.distance = std::min(batch.distance, item.distance);
        ++batch.instance_count;
        instances_.push_back(item.instance);
    }
    std::ranges::sort(batches_, {}, DrawingOrder);
    // The sort has put these batches at the front, so the count also marks where the opaque ones
    // end.
    opaque_count_ = std::ranges::count_if(batches_, [](const DrawBatch& b) { return StageOf(b) < Stage::kFading; });
}

}  // namespace fw
