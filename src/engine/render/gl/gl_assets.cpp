/*
 * Keeps the copies of meshes, textures and cube maps on the graphics card in step with the assets,
 * and binds them for reading or drawing. The calls that take an asset go through UpToDate, which
 * finds the copy in a slot of the asset itself and uploads again once the revision has changed.
 * Uploads bind to a texture unit that no sampler reads, so what the shaders have bound stays in
 * place. Meshes and textures are told to forget their data after an upload; cube maps are not.
 */
#include "engine/render/gl/gl_assets.h"

#include <optional>

#include <GLES2/gl2ext.h>

#include "engine/render/image_filters.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

struct MeshCopy : GpuCopy {
    GlBuffer vertices;
    GlBuffer indices;
};

struct TextureCopy : GpuCopy {
    struct Target {
        GlFramebuffer framebuffer;
        GlRenderbuffer depth;
    };

    GlTexture texture;
    std::optional<Target> target;
};

// The slot knows only the base type, so one kind of asset has to be asked for with the same Copy
// each time, or the cast below is wrong.
template <typename Copy, typename Asset>
Copy& UpToDate(const Asset& asset, void (*upload)(const Asset&, Copy&)) {
    std::unique_ptr<GpuCopy>& slot = asset.OnGpu();
    // A copy from a context that is gone is replaced whole. Its GL objects see that their context
    // is not the live one and delete nothing, so names reused by the new context are not freed by
    // mistake.
    if (!slot || slot->context != LiveGlContext()) {
        slot = std::make_unique<Copy>();
        slot->context = LiveGlContext();
    }
    auto& copy = static_cast<Copy&>(*slot);
    // Stores the new revision and compares the old one: a copy at 3 of an asset at 5 uploads now,
    // and the next call finds 5 on both sides.
    if (std::exchange(copy.revision, asset.Revision()) != asset.Revision()) upload(asset, copy);
    return copy;
}

void UploadMesh(const Mesh& mesh, MeshCopy& copy) {
    const GLenum usage = mesh.Revision() == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    copy.vertices.Fill(GL_ARRAY_BUFFER, mesh.Data().vertices, usage);
    // The index buffer's binding belongs to the vertex array that is bound, so an upload changes
    // it there. Bind sets both buffers again afterwards.
    copy.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.Data().indices, usage);
    mesh.ForgetData();
}

// An empty image stands for black.
void UploadImage(GLenum slot, Vec2i size, const Image& image) {
    const Image black = image.pixels.empty() ? Image(size.x, size.y, Pack(kBlack)) : Image();
    const Image& source = image.pixels.empty() ? black : image;
    glTexImage2D(slot, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, source.pixels.data());
}

// A software driver would compile shaders of its own to make these, which takes far longer.
void UploadSmallerCopies(const Texture& texture) {
    const bool is_color = texture.Format() == TextureFormat::kColor;
    const auto* bytes =
        is_color ? reinterpret_cast<const std::uint8_t*>(texture.Pixels().pixels.data()) : texture.Bytes().data();
    std::vector<std::uint8_t> copy;
    Vec2i size = texture.Size();
    // Each level is halved from the one before, down to a single texel, as a complete set of
    // mipmaps requires: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1. With null bytes no level is made.
    for (int level = 1; bytes && size != Vec2i(1); ++level) {
        // From the second round on, bytes points into copy. Halved has read it by the time the
        // assignment replaces it, and bytes must then be pointed at the new one.
        copy = Halved(bytes, size, is_color ? sizeof(Color32) : 1);
        bytes = copy.data();
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level, is_color ? GL_RGBA8 : GL_R8, size.x, size.y, 0, is_color ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, bytes);
    }
}

void SetSampling(GLenum kind, TextureWrap wrap, bool mipmapped) {
    constexpr int kAnisotropy = 8;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(kind, axis, wrap == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete
    // and not show its image.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!mipmapped) return;

    const bool cheaply = GlDevice::IsSoftware();
    // The cheap filter reads one mipmap level for each sample, the other blends two.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, cheaply ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!cheaply && extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos)
        glTexParameteri(kind, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
}

void UploadTexture(const Texture& texture, TextureCopy& copy) {
    BindTexture(TextureUnit::kUpload, copy.texture);
    if (texture.IsRenderTarget() && GlDevice::IsSoftware()) {
        // In the window's own order of bytes, it is copied and stretched several times faster.
        const Image black(texture.Width(), texture.Height(), Pack(kBlack));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, black.width, black.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     black.pixels.data());
    } else if (texture.Format() == TextureFormat::kColor) {
        UploadImage(GL_TEXTURE_2D, texture.Size(), texture.Pixels());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Bytes().data());
        // One channel is sampled as white with the byte as its alpha: 51 reads as (1, 1, 1, 0.2).
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (texture.mipmapped) UploadSmallerCopies(texture);
    SetSampling(GL_TEXTURE_2D, texture.Wrap(), texture.mipmapped);
    texture.ForgetPixels();
}

void UploadCube(const CubeMap& cube, TextureCopy& copy) {
    BindTexture(TextureUnit::kUpload, copy.texture, GL_TEXTURE_CUBE_MAP);
    for (int face = 0; face < CubeMap::kFaceCount; ++face)
        UploadImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, Vec2i{cube.Size()}, cube.Face(face));
    // GL needs all six faces in place, of one size, before it can make the smaller levels.
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    SetSampling(GL_TEXTURE_CUBE_MAP, TextureWrap::kClamp, true);
}

// The framebuffer and its depth buffer are made at the first use and keep that size, so the size
// must not change while the copy lives. The colour is attached on each call because the faces of a
// cube share one framebuffer. They share its depth too, so a face begins with the depth that the
// last one left.
void DrawInto(TextureCopy& copy, GLenum slot, Vec2i size) {
    const bool is_new = !copy.target;
    if (is_new) copy.target.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, copy.target->framebuffer);
    if (is_new) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.target->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.target->depth);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, slot, copy.texture, 0);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

void Bind(const Mesh& mesh) {
    const MeshCopy& copy = UpToDate(mesh, UploadMesh);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    // Each pointer remembers the array buffer bound at this moment, so the buffers come first.
    // Locations 0 to 4 end just below kFirstInstanceAttribute.
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
}

void Bind(TextureUnit unit, const Texture& texture) { BindTexture(unit, UpToDate(texture, UploadTexture).texture); }

void Bind(TextureUnit unit, const CubeMap& cube) {
    BindTexture(unit, UpToDate(cube, UploadCube).texture, GL_TEXTURE_CUBE_MAP);
}

void DrawInto(const Texture& texture) { DrawInto(UpToDate(texture, UploadTexture), GL_TEXTURE_2D, texture.Size()); }

void DrawInto(const CubeMap& cube, int face) {
    DrawInto(UpToDate(cube, UploadCube), GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, Vec2i{cube.Size()});
}

void DrawIntoWindow(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void RefreshMipmaps(const CubeMap& cube) {
    Bind(TextureUnit::kUpload, cube);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

Image ReadPixels(Vec2i size) {
    Image image(size.x, size.y);
    // GL hands over the bottom row first. Four bytes a pixel make every row a multiple of four, so
    // GL's default packing adds no padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace fw
