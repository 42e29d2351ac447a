#pragma once

#include "engine/scene/handle.h"

namespace fw {

class Camera;
class Object;
namespace ui {
class Picture;
}

// Shows what the big map's camera sees, and runs that camera only while it does.
class MapPanel {
public:
    explicit MapPanel(const Object& panels);

    void SetOpen(bool open) const;

private:
    Handle<Camera> camera_;
    Handle<ui::Picture> picture_;
};

}  // namespace fw
