#pragma once

#include <memory>

namespace fw {

// The renderer's copy of an asset on the graphics card.
struct GpuCopy {
    virtual ~GpuCopy() = default;

    int context = 0;    // the graphics context it was made in
    int revision = -1;  // of the asset, when it was last uploaded
};

// An asset that is uploaded when it is first drawn, again after each edit, and freed when it dies. Any thread may
// make one; once drawn it belongs to the main thread.
class GpuAsset {
public:
    int Revision() const { return revision_; }
    std::unique_ptr<GpuCopy>& OnGpu() const { return copy_; }

protected:
    void MarkEdited() { ++revision_; }

private:
    mutable std::unique_ptr<GpuCopy> copy_;
    int revision_ = 0;
};

}  // namespace fw
