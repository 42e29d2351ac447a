/*
 * Decides each frame, for one camera, which pieces of the world have their near pictures. A piece
 * is absent, coming from a background job or shown, and its distance beyond the camera's sight
 * moves it from one state to the next. Workers only make chunks; objects are added on the thread
 * that runs the frame.
 */
#include "content/world/chunk_streamer.h"

#include "engine/core/parallel.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/layers.h"

namespace fw {
namespace {

constexpr double kLongestSight = 1200;
// Metres beyond a camera's sight.
constexpr double kFetchWithin = 120;
// Larger than the fetching distance, so that a camera hovering at one spot does not drop and fetch
// a piece by turns. With a sight of 1200, fetching starts below 1320 and dropping beyond 1420.
constexpr double kDropBeyond = 220;
constexpr int kMostJobsUnderWay = 2;

// The one that draws the roads on the screen. Mirrors see less far, from the same place.
const Camera* RoadCamera() {
    for (const Camera* camera : Camera::AllLive())
        if (!camera->target && (camera->culling_mask & LayerBit(kLayerRoads))) return camera;
    return nullptr;
}

Chunks Run(const ChunkJob& job) {
    Chunks chunks(true);
    job(chunks);
    return chunks;
}

}  // namespace

void ChunkStreamer::Add(ChunkJob job, const Bounds& bounds) { pieces_.push_back({std::move(job), bounds, {}, {}}); }

void ChunkStreamer::OnLateFrame() {
    const Camera* camera = RoadCamera();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    const double sight = std::min(camera->far_clip, kLongestSight);

    std::vector<Piece*> overdue;
    for (Piece& piece : pieces_) {
        // Zero or less once the piece is within sight.
        const double beyond = piece.bounds.DistanceTo(eye) - sight;
        if (piece.coming.valid()) {
            // A piece still out of sight can wait for a later frame. One in sight cannot, so the
            // call below then blocks until its job is done. Taking the result also makes the
            // future invalid, which ends the coming state.
            if (beyond > 0 && !IsReady(piece.coming)) continue;
            Chunks chunks = piece.coming.get();
            --jobs_under_way_;
            Show(piece, chunks);
        } else if (piece.shown) {
            if (beyond > kDropBeyond) Destroy(*piece.shown);
        } else if (beyond <= 0) {
            overdue.push_back(&piece);
        } else if (beyond < kFetchWithin && jobs_under_way_ < kMostJobsUnderWay) {
            piece.coming = std::async(std::launch::async, Run, piece.job);
            ++jobs_under_way_;
        }
    }
    if (!overdue.empty()) ShowAtOnce(overdue);
}

void ChunkStreamer::Show(Piece& piece, Chunks& chunks) {
    piece.shown = Owner().AddChild("pictures");
    for (Chunk& chunk : chunks.all) pictures_.AddNear(piece.shown->AddChild("chunk", chunk.origin), chunk);
}

void ChunkStreamer::ShowAtOnce(const std::vector<Piece*>& pieces) {
    // Each worker fills its own entry, and showing waits until they have finished.
    std::vector<Chunks> made(pieces.size(), Chunks(true));
    ParallelFor(pieces.size(), [&](std::size_t i) { pieces[i]->job(made[i]); });
    for (std::size_t i = 0; i < pieces.size(); ++i) Show(*pieces[i], made[i]);
}

}  // namespace fw
