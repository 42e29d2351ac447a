/*
 * Takes pictures whether or not there is a Renderer service: without one, callers still get an
 * image of the expected size, filled with a single colour.
 */
#include "engine/render/renderer.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace fw {

Image ReadScreen() {
    if (Renderer* renderer = FindService<Renderer>()) return renderer->ReadScreen();
    const Vec2i size = The<Screen>().size;
    return {size.x, size.y, Pack(kBlack)};
}

std::shared_ptr<Texture> Photograph(const Object& subject, const PhotoSetup& setup) {
    Renderer* renderer = FindService<Renderer>();
    Image picture =
        renderer ? renderer->DrawAlone(subject, setup) : Image(setup.size.x, setup.size.y, Pack(kTransparent));
    // Clamping keeps smooth filtering from mixing opposite edges of the picture.
    return std::make_shared<Texture>(std::move(picture), TextureWrap::kClamp);
}

}  // namespace fw
