#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/gl/gl_device.h"

namespace fw {

// Switches of the shaders. Each is a macro there: kDyeMask is DYE_MASK.
enum ShaderFeature : unsigned {
    kTextured = 1 << 0,
    kDistanceField = 1 << 1,
    kDyeMask = 1 << 2,
    kCutout = 1 << 3,
    kEmissionMap = 1 << 4,
    kUnlit = 1 << 5,
    kShiny = 1 << 6,
    kWater = 1 << 7,
    kWaving = 1 << 8,
    kReflectionMap = 1 << 9,
    kShadows = 1 << 10,
    kLamps = 1 << 11,
    kFine = 1 << 12,
    kSmoothEdges = 1 << 13,
    kGlow = 1 << 14,
    kStars = 1 << 15,
    kMoreLights = 1 << 16,
    kOcclusionMap = 1 << 17,
};

constexpr unsigned FeatureIf(bool wanted, ShaderFeature feature) { return wanted ? feature : 0u; }

// One file of data/shaders, which holds both stages, in every variant that is asked for.
class GlShader {
public:
    explicit GlShader(std::string name) : name_(std::move(name)) {}
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader() { ForgetVariants(); }

    // A variant that does not compile is an Error. The values go to its `u_parameters` and `u_packed`.
    void Use(unsigned features, std::span<const glm::vec4> parameters, const glm::ivec4& packed = {});
    void ForgetVariants();

private:
    struct Variant {
        GLuint program = 0;
        GLint parameters = -1;
        GLint packed = -1;
    };

    Variant Build(unsigned features) const;

    std::string name_;
    std::map<unsigned, Variant> variants_;
};

}  // namespace fw
