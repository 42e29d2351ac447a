/*
 * Switches the map camera on and off with its panel and hands its image to the picture.
 */
#include "game/ui/pause/map_panel.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"

namespace fw {

MapPanel::MapPanel(const Object& panels)
    : camera_(RequireObject("Minimap").Require<Camera>("map_camera")),
      picture_(panels.Require<ui::Picture>("map_picture")) {}

void MapPanel::SetOpen(bool open) const {
    camera_->Owner().SetActive(open);
    if (!open) return;
    const Vec2i size = The<Screen>().size;
    // The target is replaced only if the screen's size has changed since the last opening.
    if (camera_->target->Size() != size) camera_->target = std::make_shared<RenderTexture>(size.x, size.y);
    // Assigned at each opening, as the target may be new.
    picture_->texture = camera_->target;
}

}  // namespace fw
