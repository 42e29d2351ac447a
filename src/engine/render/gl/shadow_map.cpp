#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fw {
namespace {

constexpr int kTexels = 2048;
constexpr double kRadiusPerDistance = 0.6;  // the rest of the square lies behind the camera
constexpr double kDepthPerSide = 4;

}  // namespace

ShadowMap::ShadowMap() {
    BindTexture(TextureUnit::kUpload, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kTexels, kTexels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

const View& ShadowMap::Aim(const View& camera_view, const Vec3& to_sun, double distance) {
    const double radius = distance * kRadiusPerDistance;
    side_ = 2 * radius;
    const double metres_per_texel = side_ / kTexels;
    const double half_depth = radius * kDepthPerSide;
    const Quat rotation = LookRotation(-to_sun);

    // Moving by whole texels from where it last was, the edges of shadows neither crawl as the camera moves nor
    // race as the sun turns, however far from the world's origin.
    const Vec3 wanted = camera_view.Eye().position + camera_view.Forward() * (distance - radius);
    const Vec3 texels = glm::conjugate(rotation) * (wanted - view_.Eye().position) / metres_per_texel;
    const Vec3 middle = view_.Eye().position + rotation * glm::round(texels) * metres_per_texel;

    view_ = View({middle, rotation}, glm::ortho(-radius, radius, -radius, radius, -half_depth, half_depth));
    view_.CullCastersFor(camera_view);
    return view_;
}

void ShadowMap::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kTexels, kTexels);
}

}  // namespace fw
