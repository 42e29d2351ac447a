#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace fw {
class Texture;
}

namespace fw::ui {

enum class PictureFit { kStretch, kContain, kCover };

// A texture, such as a mirror's, dyed by the widget's colour. Without one it draws nothing.
class Picture : public Widget {
public:
    std::shared_ptr<Texture> texture;
    std::string art_path;  // of a texture that is loaded when it is first drawn, unless there is one by then
    PictureFit fit = PictureFit::kStretch;
    double radius = 0;
    bool mirrored = false;

private:
    void Paint(Painter& painter) override;
    bool PaintsItself() const override { return true; }
};

}  // namespace fw::ui
