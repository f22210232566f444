#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/core/Vec.h"
#include "engine/render/gl/Gl.h"

namespace ruvo::gl {

enum class Shader { Surface, ShadowCaster, Sky, Quad, Post };

/// Each becomes a #define of the same name in the shader.
enum Feature : std::uint32_t {
    kMainTex = 1 << 0,
    kGlossFromAlpha = 1 << 1,
    kEmissionMap = 1 << 2,
    kBumpMap = 1 << 3,
    kCutout = 1 << 4,
    kBlended = 1 << 5,
    kDoubleSided = 1 << 6,
    kUnlit = 1 << 7,
    kGlossy = 1 << 8,
    kPanorama = 1 << 9,
    kPaint = 1 << 10,
    kPaintLayers = 1 << 11,
    kGlass = 1 << 12,
    kWet = 1 << 13,
    kWater = 1 << 14,
    kMirror = 1 << 15,
    kShadows = 1 << 16,
    kSoftShadows = 1 << 17,
    kFarShadows = 1 << 18,
    kLamps = 1 << 19,
    kOneLight = 1 << 20,
    kFourLights = 1 << 21,
    kNight = 1 << 22,
    kLampPool = 1 << 23,
    kBrightParts = 1 << 24,
    kBlur = 1 << 25,
    kBloom = 1 << 26,
    kRoundMask = 1 << 27,
    kSmoothEdges = 1 << 28,
    kWetMirror = 1 << 29,
    kSpeedSmear = 1 << 30,
    kStretch = 1u << 31,
};
using Features = std::uint32_t;

constexpr Features When(bool wanted, Features features) { return wanted ? features : 0; }

/// Conditions under which a scene is drawn although they do not hold, to have their variants compiled in good time.
struct Pretence {
    bool night = false;
    bool wet = false;
    bool fast = false; ///< the picture is smeared by speed
};

/// The variants of the shaders in `assets/shaders/`, each compiled when it is first used. On a software rasteriser that
/// takes a tenth of a second, so few are in use: one for each kind of material by day, and one by night.
class Programs {
public:
    /// `sharpness` is added to the level at which surfaces read their textures.
    explicit Programs(float sharpness);
    ~Programs();
    Programs(const Programs&) = delete;

    /// `values` fill the shader's `uMaterial`. Throws a `FatalError` for a shader that does not compile.
    void Use(Shader shader, Features features, std::span<const Vec4> values = {});

private:
    struct Program {
        GLuint name = 0;
        GLint values = -1;
    };

    Program Link(Shader shader, Features features) const;

    std::string preamble_;
    std::map<std::string, std::string> sources_;
    std::map<std::pair<Shader, Features>, Program> programs_;
};

} // namespace ruvo::gl
