#pragma once

#include <array>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace fw {

// The number of the graphics context that is alive; 0 while there is none.
int LiveGlContext();

// Owns the name of a GL object. One that outlives its context has nothing left to free.
class GlObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() {
        if (context_ == LiveGlContext()) destroy_(1, &name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
    Delete destroy_;
    int context_ = LiveGlContext();
};

struct GlBuffer : GlObject {
    GlBuffer() : GlObject(glGenBuffers, glDeleteBuffers) {}

    // Leaves it bound.
    template <typename Items>
    void Fill(GLenum binding, const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        glBindBuffer(binding, *this);
        glBufferData(binding, std::size(items) * sizeof(items[0]), std::data(items), usage);
    }
};
struct GlVertexArray : GlObject {
    GlVertexArray() : GlObject(glGenVertexArrays, glDeleteVertexArrays) {}
};
struct GlTexture : GlObject {
    GlTexture() : GlObject(glGenTextures, glDeleteTextures) {}
};
struct GlFramebuffer : GlObject {
    GlFramebuffer() : GlObject(glGenFramebuffers, glDeleteFramebuffers) {}
};
struct GlRenderbuffer : GlObject {
    GlRenderbuffer() : GlObject(glGenRenderbuffers, glDeleteRenderbuffers) {}
};

// Each sampler of the shaders has a texture unit of its own.
enum class TextureUnit { kMain, kSecond, kReflection, kShadow, kLamps, kUpload };

void BindTexture(TextureUnit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D);
// Of the bound vertex array, from the bound buffer. Bytes are read as 0 to 1.
void PointAttribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset,
                    bool per_instance = false);

enum class DepthUse { kNone, kTest, kTestAndWrite };
enum class Faces { kClockwise, kAnticlockwise, kBoth };

// Colours that blend are premultiplied, so one rule serves for covering and for adding.
struct RasterState {
    DepthUse depth = DepthUse::kNone;
    bool blends = false;
    Faces faces = Faces::kBoth;
    int depth_bias = 0;  // towards the eye

    bool operator==(const RasterState&) const = default;
};

// The context that the window made current: what it can do, the state it is in and what it has drawn.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    // A rasteriser that runs on the processor, for which finer filtering is too dear.
    static bool IsSoftware();

    void Set(const RasterState& state);
    void Clear(GLbitfield buffers, const Color& color = kTransparent);
    void DrawIndexed(std::uint32_t first_index, std::uint32_t index_count, int instance_count);
    void DrawCorners(int first, int count);
    // For a shader that makes its corners from their numbers alone.
    void DrawWithoutVertices(int corner_count);
    // With the four corners of data/shaders/whole_screen.glsl.
    void FillScreen();

    FrameStatistics statistics;

private:
    void Count(int triangles);

    struct Birth {
        Birth();
    } birth_;  // counts the context before any member makes an object in it
    GlVertexArray no_vertices_;
    RasterState state_;
    int triangles_held_back_ = 0;
};

}  // namespace fw
