#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Handles.h"

namespace ruvo {

/// Which shader draws a material, and the properties that it reads (with their defaults).
enum class Shading {
    /// "_Color" (white) x "_MainTex" x vertex colour; "_Glossiness" (0.2) x "_GlossMapScale" (1); "_Metallic" (0);
    /// "_EmissionColor" (black) x "_EmissionStrength" (1) x "_EmissionMap", or without that map x the vertex colour;
    /// "_BumpMap", for level ground. Keywords: "_EMISSION" (on at first), "_GLOSSYREFLECTIONS_OFF", "_GLOSS_FROM_ALPHA"
    /// (the alpha of "_MainTex" marks the windows of a wall), "_MIRROR" (a level floor that reflects the scene).
    Lit,
    /// Lit, with "_GlossMapScale" as its wetness: about 0.1 is dry; towards 1 it darkens and mirrors sky and lamps.
    Road,
    /// Lit under a clear coat that reflects "_ReflectionMap" (else the scene's) by "_ReflectionStrength" (0.25). The
    /// alphas of "_DiffuseTex" and "_2Decal" lay on "_DiffuseColor" and "_2DecalColor"; "_OcclusionMap" darkens by
    /// "_OcclusionStrength" (1).
    CarPaint,
    /// Tinted by "_Color", as dense as its alpha, and reflecting like paint.
    Glass,
    /// A level, rippling surface of "_Color".
    Water,
    /// "_Color" x "_MainTex" x vertex colour, as they are.
    Unlit,
    /// For `Environment::sky`: "_SunSize" (0.05), "_AtmosphereThickness" (0.78), "_Exposure" (1).
    Sky,
    /// For `Environment::clouds`: "_Density" (0.5; from about 0.7 the sky is overcast), "_CloudColor".
    Clouds,
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// The look of a surface: a shader with named properties. Whoever holds the same material sees every change to it.
class Material {
public:
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// 1, 2 ... wins against surfaces in the same plane with a lower number: markings on a road.
    int decalLayer = 0;
    /// It runs on under roads and houses, however hilly, and so is drawn after them.
    bool underlay = false;

    static MaterialPtr Make(Shading shading, Color color = kWhite, Blend blend = Blend::Opaque);
    static MaterialPtr Lit(Color color = kWhite, float gloss = 0.2f, float metallic = 0);
    /// Lit, with gloss, metal and glow all left to the vertices' `Finish::Of`.
    static MaterialPtr ByVertex();
    /// The run's material of that name, which outlives scenes; `make` runs when it is first asked for.
    static MaterialPtr Shared(std::string_view name, const std::function<MaterialPtr()>& make);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// A property that was never set reads as its default; one without a default as 0, white or null.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property = "_Color") const;
    TexturePtr GetTexture(std::string_view property = "_MainTex") const;
    bool HasKeyword(std::string_view keyword) const { return GetFloat(keyword) != 0; }

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, TexturePtr value);
    void SetKeyword(std::string_view keyword, bool on) { SetFloat(keyword, on ? 1 : 0); }

    /// Grows whenever a property changes.
    unsigned Version() const { return version_; }

private:
    template <class T>
    using Table = std::vector<std::pair<std::string, T>>;

    Table<float> floats_;
    Table<Color> colors_;
    Table<TexturePtr> textures_;
    unsigned version_ = 0;
};

} // namespace ruvo
