#pragma once

#include <future>
#include <vector>

#include "content/world/chunk_pictures.h"
#include "engine/scene/component.h"

namespace fw {

// Keeps the meshes of a scene's chunks only while a camera is near, since a whole region's would fill a third of the
// game's memory. A job always makes the same chunks, so it is simply run again: on a worker as the camera approaches,
// and at once if the camera jumps.
class ChunkStreamer : public Component {
public:
    void Add(ChunkJob job, const Bounds& bounds);

private:
    struct Piece {
        ChunkJob job;
        Bounds bounds;
        std::future<Chunks> coming;
        Handle<Object> shown;
    };

    void OnLateFrame() override;
    void Show(Piece& piece, Chunks& chunks);
    void ShowAtOnce(const std::vector<Piece*>& pieces);

    ChunkPictures pictures_;
    std::vector<Piece> pieces_;
    int jobs_under_way_ = 0;
};

}  // namespace fw
