/*
 * Builds a shader's programs from one source file, a variant for each set of feature bits, when
 * that set is first used. Use finds or builds the variant, makes it current and passes the values;
 * the program stays current for the draw that follows. Build compiles the same text twice, and the
 * preamble tells the two stages and the features apart through macros. Variants are kept until
 * ForgetVariants, after which the next use reads the file and compiles again.
 */
#include "engine/render/gl/gl_shaders.h"

#include <sstream>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/heap.h"

namespace fw {
namespace {

// In the order of ShaderFeature's bits and of TextureUnit.
constexpr const char* kFeatureMacros[] = {
    "TEXTURED", "DISTANCE_FIELD", "DYE_MASK", "CUTOUT",         "EMISSION_MAP", "UNLIT",
    "SHINY",    "WATER",          "WAVING",   "REFLECTION_MAP", "SHADOWS",      "LAMPS",
    "FINE",     "SMOOTH_EDGES",   "GLOW",     "STARS",          "MORE_LIGHTS",  "OCCLUSION_MAP"};
// A sampler's place here is the number of its texture unit. kUpload has no entry, since no shader
// reads from it.
constexpr const char* kSamplers[] = {"u_texture", "u_second_texture", "u_reflection", "u_shadow_map", "u_lamp_map"};

// With its lines of the form #include "name.glsl" replaced by those files.
std::string ReadSource(const std::string& file_name) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(ReadWholeFile(DataFolder() / "shaders" / file_name));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        const bool includes = line.starts_with(kInclude);
        // From #include "sky.glsl" it takes the 8 characters between the quotes. The line must
        // start with the directive, without indent. An included file may include others, but never
        // in a circle, as nothing would end the recursion.
        source += includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

std::string Preamble(GLenum stage, unsigned features) {
    const bool is_vertex = stage == GL_VERTEX_SHADER;
    // GLSL requires the version before anything else, so this text goes ahead of the file's, which
    // must not state a version itself.
    std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define VERTEX {:d}\n#define VARYING {}\n",
        is_vertex, is_vertex ? "out" : "in");
    // Each macro is defined, as 0 or 1, so shaders have to test its value and not whether it
    // exists. Features of 5 set TEXTURED and DYE_MASK to 1 and the rest to 0.
    for (std::size_t bit = 0; bit < std::size(kFeatureMacros); ++bit)
        text += fmt::format("#define {} {}\n", kFeatureMacros[bit], features >> bit & 1);
    return text;
}

std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) read_log) {
    // Longer logs are cut to fit, and an empty one gives an empty string.
    std::array<char, 512> log{};
    read_log(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

// A stage that stays attached keeps all that its compiler knew: a megabyte and more.
void DropStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

}  // namespace

void GlShader::ForgetVariants() {
    // Programs are bare names without GlObject's check of the context, so this must run while the
    // context that made them is alive.
    for (const auto& [features, variant] : variants_) glDeleteProgram(variant.program);
    variants_.clear();
}

void GlShader::Use(unsigned features, std::span<const glm::vec4> parameters, const glm::ivec4& packed) {
    auto found = variants_.find(features);
    // Build runs before the insertion, so a variant that fails with an Error leaves no entry
    // behind.
    if (found == variants_.end()) found = variants_.emplace(features, Build(features)).first;
    const Variant& variant = found->second;
    glUseProgram(variant.program);
    glUniform4iv(variant.packed, 1, &packed.x);
    // At least one parameter is needed, as the first is read for its address. GL ignores values
    // for a location of -1, so a shader may do without either uniform.
    glUniform4fv(variant.parameters, static_cast<GLsizei>(parameters.size()), &parameters[0].x);
}

GlShader::Variant GlShader::Build(unsigned features) const {
    // A software driver sets aside two megabytes for each variant and writes to a fraction, which alone then counts.
    ReturnFreedMemory();
    const std::string body = ReadSource(name_ + ".glsl");
    const GLuint program = glCreateProgram();
    GLint ok = 0;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string source = Preamble(stage, features) + body;
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok)
            throw Error("The shader \"{}\" does not compile: {}", name_, FirstLineOfLog(shader, glGetShaderInfoLog));
        glAttachShader(program, shader);
        // Only marks the stage: it lives on while attached and goes when DropStages detaches it.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // Must follow the link, which needs both stages; the linked program does not.
    DropStages(program);
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw Error("The shader \"{}\" does not link: {}", name_, FirstLineOfLog(program, glGetProgramInfoLog));

    // Uniforms are set in the current program and stay with it, so the samplers need their units
    // only once, here. Those a variant does not use are at -1 and are ignored.
    glUseProgram(program);
    for (int unit = 0; unit < std::ssize(kSamplers); ++unit)
        glUniform1i(glGetUniformLocation(program, kSamplers[unit]), unit);
    return {program, glGetUniformLocation(program, "u_parameters"), glGetUniformLocation(program, "u_packed")};
}

}  // namespace fw
