/*
 * Builds shader programs on demand, one for each pair of shader and features in use, and keeps
 * them until the end. The constructor reads all sources, so `Link` needs no files later. `Link`
 * puts the version, the feature defines and the shared preamble before a source, compiles both
 * stages and ties each sampler to its unit. `Use` looks the program up, links it on first use and
 * sets its values. Sources that do not compile or link end in a `FatalError`.
 */
#include "engine/render/gl/Programs.h"

#include "engine/core/Assets.h"
#include "engine/core/Format.h"

namespace ruvo::gl {
namespace {

struct Files {
    const char* vertex;
    const char* fragment;
};
/// By `Shader`.
constexpr Files kFiles[] = {{"mesh.vert", "surface.frag"},
                            {"mesh.vert", "shadow.frag"},
                            {"screen.vert", "sky.frag"},
                            {"quad.vert", "quad.frag"},
                            {"screen.vert", "post.frag"}};

/// By the bits of `Feature`.
constexpr const char* kDefines[] = {"MAIN_TEX",     "GLOSS_FROM_ALPHA",
                                    "EMISSION_MAP", "BUMP_MAP",
                                    "CUTOUT",       "BLENDED",
                                    "DOUBLE_SIDED", "UNLIT",
                                    "GLOSSY",       "PANORAMA",
                                    "PAINT",        "PAINT_LAYERS",
                                    "GLASS",        "WET",
                                    "WATER",        "MIRROR",
                                    "SHADOWS",      "SOFT_SHADOWS",
                                    "FAR_SHADOWS",  "LAMPS",
                                    "ONE_LIGHT",    "FOUR_LIGHTS",
                                    "NIGHT",        "LAMP_POOL",
                                    "BRIGHT_PARTS", "BLUR",
                                    "BLOOM",        "ROUND_MASK",
                                    "SMOOTH_EDGES", "WET_MIRROR",
                                    "SPEED_SMEAR",  "STRETCH"};

/// By `Unit`.
constexpr const char* kSamplers[] = {"uMainTex", "uSecondTex",     "uThirdTex",     "uOcclusionTex", "uNoise",
                                     "uMirror",  "uNearShadowMap", "uFarShadowMap", "uLampMap",      "uPanorama"};

/// With its `#include "file"` lines replaced by those files.
std::string ReadShader(std::string_view name) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = ReadAsset(Format("shaders/{}", name));
    // The search starts again from the top after each replacement, so included files may include
    // others, but never in a circle.
    for (std::size_t at; (at = source.find(kInclude)) != std::string::npos;) {
        // The cut runs from the `#` to the closing quote; the rest of the line stays.
        const std::size_t begin = at + kInclude.size(), end = source.find('"', begin);
        source.replace(at, end + 1 - at, ReadAsset("shaders/" + source.substr(begin, end - begin)));
    }
    return source;
}

// `getLog` is the log function for shaders or for programs, which take the same parameters. The
// error carries the file and the log's first line, or the whole log if it has no line break.
template <class GetLog>
[[noreturn]] void Fail(const char* file, GLuint name, GetLog getLog) {
    char log[512] = {};
    getLog(name, sizeof log - 1, nullptr, log);
    const std::string_view text = log;
    throw FatalError(Format("shaders/{}: {}", file, text.substr(0, text.find('\n'))));
}

void Attach(GLuint program, GLenum stage, const char* file, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(file, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked here; OpenGL frees it together with the program.
    glDeleteShader(shader);
}

} // namespace

Programs::Programs(float sharpness)
    : preamble_(Format("precision highp float;\n#define SHARPNESS {:.2f}\n{}", sharpness, ReadShader("frame.glsl"))) {
    for (const Files& files : kFiles) {
        // Two shaders share `mesh.vert` and two share `screen.vert`; the map keeps one copy of
        // each under its name.
        for (const char* file : {files.vertex, files.fragment}) sources_[file] = ReadShader(file);
    }
}

Programs::~Programs() {
    for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
}

void Programs::Use(Shader shader, Features features, std::span<const Vec4> values) {
    // A new pair gets an empty entry, whose name of 0 means that it is still to be linked. That
    // first use is slow, as it compiles both stages.
    Program& program = programs_[{shader, features}];
    if (!program.name) program = Link(shader, features);
    glUseProgram(program.name);
    // Goes to the program in use, so it must follow `glUseProgram`. Without values, the program
    // keeps those it was last given.
    if (!values.empty()) glUniform4fv(program.values, static_cast<GLsizei>(values.size()), &values[0].x);
}

Programs::Program Programs::Link(Shader shader, Features features) const {
    // The version has to be the first line of a shader, ahead of any define.
    std::string head = "#version 300 es\n";
    for (std::size_t bit = 0; bit < std::size(kDefines); ++bit) {
        // Bit n switches on the n-th define: features of 33, bits 0 and 5, give `MAIN_TEX` and
        // `BLENDED`. The order of the table must therefore match the bits.
        if (features >> bit & 1) head += Format("#define {}\n", kDefines[bit]);
    }
    if (shader == Shader::ShadowCaster) head += "#define SHADOW_CASTER\n";
    // The defines come before the preamble, so that it can depend on them. Restarting the line
    // count makes compile errors count from the top of the source and not of this head.
    head += preamble_ + "#line 1\n";

    const Files& files = kFiles[static_cast<int>(shader)];
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, files.vertex, head + sources_.at(files.vertex));
    Attach(name, GL_FRAGMENT_SHADER, files.fragment, head + sources_.at(files.fragment));
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) Fail(files.fragment, name, glGetProgramInfoLog);

    // Samplers are set on the program in use and stay with it, so once is enough. A sampler that
    // the program lacks has location -1, which OpenGL ignores.
    glUseProgram(name);
    for (int unit = 0; unit < static_cast<int>(Unit::Count); ++unit) {
        glUniform1i(glGetUniformLocation(name, kSamplers[unit]), unit);
    }
    return {name, glGetUniformLocation(name, "uMaterial")};
}

} // namespace ruvo::gl
