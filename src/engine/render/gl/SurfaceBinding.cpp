/*
 * Turns a material into what ScenePass needs to draw with it: shader features, textures by unit,
 * the values for `uMaterial` and a panorama to mirror. `Of` sets blending and main colour first,
 * then lets the shading choose maps and coat. Last it derives from gloss, metal and the features
 * gathered so far whether the surface reflects, so that part must follow the rest.
 */
#include "engine/render/gl/SurfaceBinding.h"

#include "engine/render/Environment.h"
#include "engine/render/gl/FrameUniforms.h"

namespace ruvo::gl {
namespace {

/// Below this gloss a reflection is too faint to be worth its cost.
constexpr float kLeastGloss = 0.3f;
/// How much light a surface mirrors head-on.
constexpr float kPlainCoat = 0.05f, kGlassCoat = 0.13f, kMirrorCoat = 0.3f;

// The slots are texture units too. Car paint puts its pattern and decal in the second and third,
// where lit surfaces and roads put their emission and bump maps.
enum Slot { kMainSlot, kSecondSlot, kThirdSlot, kOcclusionSlot };

Features BlendFeatures(const Material& material) {
    const Features sides = When(material.doubleSided && material.shading != Shading::Unlit, kDoubleSided);
    if (material.blend == Blend::Opaque) return sides;
    return sides | (material.blend == Blend::Cutout ? kCutout : kBlended);
}

void BindPaintLayers(SurfaceBinding& binding, const Material& material, const TexturePtr& white) {
    const TexturePtr pattern = material.GetTexture("_DiffuseTex"), decal = material.GetTexture("_2Decal");
    const TexturePtr occlusion = material.GetTexture("_OcclusionMap");
    if (!pattern && !decal && !occlusion) return;
    binding.features |= kPaintLayers;
    // One layer switches on the feature for all three, so absent ones get a white texture, and an
    // absent pattern or decal also a clear colour.
    binding.textures[kSecondSlot] = pattern ? pattern : white;
    binding.textures[kThirdSlot] = decal ? decal : white;
    binding.textures[kOcclusionSlot] = occlusion ? occlusion : white;
    binding.values[3] = Pack(pattern ? material.GetColor("_DiffuseColor") : kClear);
    binding.values[4] = Pack(decal ? material.GetColor("_2DecalColor") : kClear);
    binding.values[5].x = material.GetFloat("_OcclusionStrength");
}

void BindMaps(SurfaceBinding& binding, const Material& material, Pretence pretence) {
    const Color emission = material.HasKeyword("_EMISSION") ? material.GetColor("_EmissionColor") : kBlack;
    const Vec3 glow = Linear(emission) * material.GetFloat("_EmissionStrength");
    binding.values[1] = Pack(glow);
    // Without glow the map is left out, and with it the variant that reads it. Pretending night
    // binds it all the same, so that the variant is compiled in good time.
    if (glow != Vec3{} || pretence.night) binding.textures[kSecondSlot] = material.GetTexture("_EmissionMap");
    binding.textures[kThirdSlot] = material.GetTexture("_BumpMap");
    if (binding.textures[kSecondSlot]) binding.features |= kEmissionMap;
    if (binding.textures[kThirdSlot]) binding.features |= kBumpMap;
    if (material.HasKeyword("_GLOSS_FROM_ALPHA")) binding.features |= kGlossFromAlpha;
}

} // namespace

SurfaceBinding SurfaceBinding::Of(const Material& material, const TexturePtr& white, Pretence pretence) {
    SurfaceBinding binding;
    binding.features = BlendFeatures(material);
    binding.values[0] = Pack(material.GetColor());
    // Components y and w of this value are filled in for each batch by ScenePass::DrawBatch.
    binding.values[5].z = material.blend == Blend::Additive ? 0 : 1;
    binding.textures[kMainSlot] = material.GetTexture();
    if (binding.textures[kMainSlot]) binding.features |= kMainTex;

    const float glossScale = material.GetFloat("_GlossMapScale"), metal = material.GetFloat("_Metallic");
    float gloss = material.GetFloat("_Glossiness") * glossScale, coat = kPlainCoat;
    switch (material.shading) {
    case Shading::CarPaint:
        binding.features |= kPaint;
        coat = 0.02f + 0.36f * material.GetFloat("_ReflectionStrength");
        // A gloss of 0 becomes 0.45, 0.5 becomes 0.775, and 1 becomes 1.1, which is cut to 1
        // further down. Even dull paint thus stays above `kLeastGloss`.
        gloss = Lerp(0.45f, 1.1f, gloss);
        BindPaintLayers(binding, material, white);
        break;
    case Shading::Glass:
        binding.features |= kGlass;
        coat = kGlassCoat;
        break;
    case Shading::Water: binding.features |= kWater; break;
    case Shading::Road:
        // A scale of 0.15 is dry, 0.525 half wet and 0.9 fully wet. A dry road that pretends to be
        // wet takes the features but not the wetness.
        binding.wetness = InverseLerp(0.15f, 0.9f, glossScale);
        if (binding.wetness > 0 || pretence.wet) binding.features |= kWet | kWetMirror;
        [[fallthrough]];
    case Shading::Lit: BindMaps(binding, material, pretence); break;
    default: binding.features |= kUnlit; return binding;
    }
    if (material.HasKeyword("_MIRROR")) {
        binding.features |= kMirror;
        coat = kMirrorCoat;
    }
    binding.values[2] = {Min(gloss, 1.0f), metal, coat, binding.wetness};

    const bool shines = gloss >= kLeastGloss || metal > 0 || (binding.features & (kWet | kGlass | kMirror));
    // Glass reflects even where the keyword turns reflections off.
    if (shines && (!material.HasKeyword("_GLOSSYREFLECTIONS_OFF") || (binding.features & kGlass)))
        binding.features |= kGlossy;
    // Walls and roads cover much of the picture, and mirror only the sky.
    const bool detailed =
        (binding.features & (kPaint | kGlass)) || (metal > 0 && !(binding.features & kGlossFromAlpha));
    if (detailed && (binding.features & kGlossy)) {
        binding.panorama = material.GetTexture("_ReflectionMap");
        // The material's own map goes before the scene's. With neither, `kPanorama` stays off and
        // DrawBatch binds none.
        if (!binding.panorama) binding.panorama = Environment::Get().reflection;
        if (binding.panorama) binding.features |= kPanorama;
    }
    return binding;
}

} // namespace ruvo::gl
