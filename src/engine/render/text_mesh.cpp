/*
 * Lays a text out as one quad per visible glyph, taken from a distance field atlas that all texts
 * share. Layout works in ems with y downwards, and AddGlyph converts to metres with y upwards.
 * Before OnCreate has made a renderer, SetText only stores the text; afterwards each change
 * rebuilds the mesh.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_block.h"

namespace fw {
namespace {

constexpr int kAtlasSide = 1024;
constexpr double kEmPixels = 40;
constexpr double kLineSpacing = 1.2;  // ems

// What all texts share, so that they need few materials.
struct Lettering : Service {
    GlyphAtlas atlas{kAtlasSide, TextureFormat::kDistanceField};
    std::shared_ptr<Material> lit, glowing;

    const std::shared_ptr<Material>& MaterialFor(bool glows) {
        std::shared_ptr<Material>& material = glows ? glowing : lit;
        // A new atlas page needs a new material. The old one is left as it is, since texts laid
        // out earlier still use it with uvs of the old page.
        if (!material || material->texture != atlas.Page())
            material = MakeMaterial({.shader = glows ? Shader::kUnlit : Shader::kDiffuse,
                                     .texture = atlas.Page(),
                                     .blend = Blend::kAlpha,
                                     .depth_bias = 1});
        return material;
    }
};

void AddGlyph(MeshData& mesh, const GlyphAtlas::Entry& glyph, const Vec2& pen, double em) {
    // A glyph without pixels needs no quad; LayOut still moves on by its advance.
    if (glyph.pixels.IsEmpty()) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = (pen + glm::mix(glyph.pixels.min, glyph.pixels.max, corner) / kEmPixels) * em;
        mesh.vertices.push_back({Vec3(point.x, -point.y, 0), -kForward, glm::mix(glyph.uv.min, glyph.uv.max, corner)});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshData LayOut(const ui::TextBlock& block, const TextMesh::Style& style) {
    // A block 10 ems wide with a max_width of 0.5 limits the em to 0.05 m. A width of zero gives
    // infinity, so the height decides.
    const double em = std::min(style.height / kCapitalHeight, style.max_width / block.Width());
    MeshData mesh;
    // Centres the capitals around y = 0. A second line moves the first baseline up by 0.6 ems and
    // itself lies 0.6 below where a single one would.
    double baseline = (kCapitalHeight - (block.Lines().size() - 1) * kLineSpacing) / 2;
    for (const ui::TextBlock::Line& line : block.Lines()) {
        double x = -line.width * style.align;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ui::TextBlock::Glyph& glyph = block.Glyphs()[i];
            AddGlyph(mesh, The<Lettering>().atlas.Find(style.font, glyph.index, kEmPixels),
                     {x + glyph.offset, baseline}, em);
            x += glyph.advance;
        }
        baseline += kLineSpacing;
    }
    return mesh;
}

}  // namespace

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    if (renderer_) Rebuild();
}

void TextMesh::OnCreate() {
    if (!IsDrawing()) return;
    renderer_ = Owner().Add<MeshRenderer>(std::make_shared<Mesh>(), nullptr);
    renderer_->casts_shadows = false;
    renderer_->tint = style_.color;
    Rebuild();
}

void TextMesh::Rebuild() {
    ui::TextBlock block;
    block.Set(text_, {.font = style_.font, .markup = false});
    Lettering& lettering = The<Lettering>();
    const std::shared_ptr<Texture> page = lettering.atlas.Page();
    renderer_->mesh->Edit() = LayOut(block, style_);
    // Glyphs found before the page changed carry uvs of the old page, so all of them are looked up
    // again. The material is fetched last, to match the final page.
    if (lettering.atlas.Page() != page) renderer_->mesh->Edit() = LayOut(block, style_);  // it filled up on the way
    renderer_->materials = {lettering.MaterialFor(style_.glows)};
}

}  // namespace fw
