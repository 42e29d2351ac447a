/*
 * Tracks which GL context is alive, holds the raster state and issues the draw calls, counting
 * what they draw. The context's number and the software flag belong to the file, so GL objects and
 * uploads can ask for them without a device at hand. Set skips a state equal to the last one, so
 * depth, blending and culling must be changed through it alone, or its record no longer matches
 * GL.
 */
#include "engine/render/gl/gl_device.h"

#include <string_view>

#include "engine/core/log.h"

namespace fw {
namespace {

// Only grows, so no number comes twice: after context 1 ends the live number is 0 and then 2, and
// objects of context 1 match neither.
int contexts_made = 0;
int live_context = 0;
bool is_software = false;

std::string_view DriverName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

int LiveGlContext() { return live_context; }

void BindTexture(TextureUnit unit, GLuint texture, GLenum kind) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(kind, texture);
}

void PointAttribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset, bool per_instance) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // True becomes a divisor of 1, a step for each instance; false becomes 0, a step for each
    // vertex.
    glVertexAttribDivisor(location, per_instance);
}

GlDevice::Birth::Birth() { live_context = ++contexts_made; }

GlDevice::GlDevice() {
    LogInfo("Drawing with {}", DriverName());
    is_software = DriverName().starts_with("llvmpipe") || DriverName().starts_with("softpipe");
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // GL starts with depth writes on, but a fresh RasterState says they are off. Without this line
    // Set would take the default state as already in force.
    glDepthMask(false);
    glDisable(GL_DITHER);
    // Rows of one-byte textures may have any width; GL would otherwise expect each to start at a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// This runs before the members go, so no_vertices_ already finds its context ended and deletes
// nothing.
GlDevice::~GlDevice() { live_context = 0; }

bool GlDevice::IsSoftware() { return is_software; }

void GlDevice::Set(const RasterState& state) {
    if (std::exchange(state_, state) == state) return;
    Switch(GL_DEPTH_TEST, state.depth != DepthUse::kNone);
    glDepthMask(state.depth == DepthUse::kTestAndWrite);
    Switch(GL_BLEND, state.blends);
    Switch(GL_CULL_FACE, state.faces != Faces::kBoth);
    glFrontFace(state.faces == Faces::kAnticlockwise ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, state.depth_bias != 0);
    // Negative offsets bring a surface nearer: a bias of 1 gives -1 and -2.
    glPolygonOffset(static_cast<float>(-state.depth_bias), static_cast<float>(-2 * state.depth_bias));
}

void GlDevice::Clear(GLbitfield buffers, const Color& color) {
    // GL clears depth only while depth writes are on.
    Set({.depth = DepthUse::kTestAndWrite});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void GlDevice::DrawIndexed(std::uint32_t first_index, std::uint32_t index_count, int instance_count) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t)), instance_count);
    Count(static_cast<int>(index_count / 3) * instance_count);
}

void GlDevice::DrawCorners(int first, int count) {
    glDrawArrays(GL_TRIANGLES, first, count);
    Count(count / 3);
}

void GlDevice::DrawWithoutVertices(int corner_count) {
    glBindVertexArray(no_vertices_);
    DrawCorners(0, corner_count);
}

void GlDevice::FillScreen() {
    glBindVertexArray(no_vertices_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Count(2);
}

void GlDevice::Count(int triangles) {
    statistics.triangles += triangles;
    ++statistics.draw_calls;
    triangles_held_back_ += triangles;
    // Left alone, a software rasteriser's threads would idle until this one had set up the whole picture.
    constexpr int kMostTrianglesHeldBack = 12000;
    // With a software driver, draws of 5000 triangles flush at the third, at 15000, and counting
    // starts again from 0.
    if (!is_software || triangles_held_back_ < kMostTrianglesHeldBack) return;
    triangles_held_back_ = 0;
    glFlush();
}

}  // namespace fw
