#include "content/scenery/atlas/atlas.h"
#include "content/scenery/atlas/foliage.h"
#include "content/scenery/scenery.h"
#include "content/scenery/trees.h"
#include "engine/core/service.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

std::shared_ptr<Texture> ClampedTexture(Image image) {
    return std::make_shared<Texture>(std::move(image), TextureWrap::kClamp);
}

// Every region wants these, so they outlive them all. They are painted only where there is a screen to show them.
struct SceneryMaterials : Service {
    std::shared_ptr<Material> atlas = MakeMaterial({.shader = Shader::kDiffuse, .glows_by_night = true});
    std::shared_ptr<Material> foliage = MakeMaterial({.shader = Shader::kDiffuse, .cutout = true});

    SceneryMaterials() {
        if (!IsDrawing()) return;
        AtlasImages images = PaintAtlas();
        atlas->texture = ClampedTexture(std::move(images.day));
        atlas->emission_texture = ClampedTexture(std::move(images.night));
        foliage->texture = ClampedTexture(PaintFoliage());
    }
};

}  // namespace

std::shared_ptr<Material> SceneryMaterial() { return The<SceneryMaterials>().atlas; }
std::shared_ptr<Material> FoliageMaterial() { return The<SceneryMaterials>().foliage; }

}  // namespace fw
