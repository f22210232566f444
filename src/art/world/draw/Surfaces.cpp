/*
 * Makes the materials of the world, one for each `Surface`. `WorldMaterial` asks for a shared
 * material under a name made from the surface's number, with `Make` as the recipe, and
 * `WorldMaterials` lists them in slot order. Pictures are handed over as lazy textures, made from
 * the functions here or in the two atlases. The level surfaces get small tiles of noise, whose
 * size on the ground `TileSize` sets.
 */
#include "art/world/draw/Surfaces.h"

#include "art/world/draw/FacadeAtlas.h"
#include "art/world/draw/Noise.h"
#include "art/world/draw/SignAtlas.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace ruvo::art {
namespace {

// `Water` must stay the last surface, or the ones after it would get no slot.
constexpr int kSurfaceCount = static_cast<int>(Surface::Water) + 1;
constexpr int kTilePixels = 256;

float Grain(Vec2 uv) {
    // One value for each pixel of the tile.
    return LatticeValue(static_cast<int>(uv.x * kTilePixels), static_cast<int>(uv.y * kTilePixels));
}

// The three weights add up to 1, so noise between 0 and 1 keeps the shade between 0.78 and 1.
float AsphaltShade(Vec2 uv) { return 0.78f + 0.13f * LayeredNoise(uv * 4, 4) + 0.09f * Grain(uv); }

float TurfShade(Vec2 uv) { return 0.74f + 0.18f * LayeredNoise(uv * 8, 8) + 0.08f * Grain(uv); }

float SlabShade(Vec2 uv) {
    constexpr float kSlabs = 8, kJoint = 0.05f;
    const int row = static_cast<int>(uv.y * kSlabs);
    // Odd rows are shifted by half a slab. Wrapping at 8 gives a slab cut by the tile's edge the
    // same number, and so the same shade, on both sides: in row 1, 0.97 gives 8.26 and becomes
    // slab 0. The number of rows must be even for the bond to carry on into the next tile.
    const float across = Wrap(uv.x * kSlabs + 0.5f * static_cast<float>(row % 2), kSlabs);
    // Drawn only along the low edges of a slab, as the next slab brings the joint on the other
    // side. A slab is 32 pixels wide, a joint about 1.6.
    const bool joint = Wrap(across, 1) < kJoint || Wrap(uv.y * kSlabs, 1) < kJoint;
    return joint ? 0.72f : 0.86f + 0.1f * LatticeValue(static_cast<int>(across), row) + 0.04f * Grain(uv);
}

MaterialPtr Tiled(Shading shading, float (*shade)(Vec2)) {
    const MaterialPtr material = Material::Make(shading);
    material->SetTexture("_MainTex", Texture::Lazy([shade] {
                             return Image::Painted(kTilePixels, kTilePixels,
                                                   [shade](Vec2 uv) { return kWhite.Scaled(shade(uv)); });
                         }));
    material->underlay = true;
    return material;
}

MaterialPtr Atlas(TexturePtr colors, TexturePtr glow, float gloss, float glowStrength) {
    const MaterialPtr material = Material::Lit(kWhite, gloss);
    material->SetTexture("_MainTex", std::move(colors));
    material->SetTexture("_EmissionMap", std::move(glow));
    material->SetFloat("_EmissionStrength", glowStrength);
    return material;
}

MaterialPtr Make(Surface surface) {
    switch (surface) {
    case Surface::Plain: {
        const MaterialPtr plain = Material::Lit(kWhite, 0.1f);
        plain->SetKeyword("_GLOSSYREFLECTIONS_OFF", true);
        plain->SetFloat("_EmissionStrength", 2.5f);
        return plain;
    }
    case Surface::Facade: {
        const MaterialPtr walls = Atlas(Texture::Lazy(PaintFacades), Texture::Lazy(PaintLitWindows), 0.9f, 2.2f);
        walls->SetKeyword("_GLOSS_FROM_ALPHA", true);
        return walls;
    }
    case Surface::Signs: {
        const TexturePtr signs = Texture::Lazy(PaintSigns);
        // One texture serves as both colour and glow, so signs light up in their own colours.
        return Atlas(signs, signs, 0.1f, 1.2f);
    }
    case Surface::Bright: return Material::Make(Shading::Unlit);
    case Surface::Road: return Tiled(Shading::Road, AsphaltShade);
    case Surface::Paving: return Tiled(Shading::Road, SlabShade);
    case Surface::Ground: return Tiled(Shading::Lit, TurfShade);
    case Surface::Marks: {
        const MaterialPtr paint = Material::Make(Shading::Road);
        paint->decalLayer = 1;
        return paint;
    }
    // Leaves the switch for the return below, so that every path yields a material.
    case Surface::Water: break;
    }
    return Material::Make(Shading::Water);
}

} // namespace

MaterialPtr WorldMaterial(Surface surface) {
    return Material::Shared(Format("World {}", static_cast<int>(surface)), [surface] { return Make(surface); });
}

std::vector<MaterialPtr> WorldMaterials() {
    std::vector<MaterialPtr> materials;
    // The position in the list is the sub-mesh slot, so it has to follow the enum without gaps.
    for (int slot = 0; slot < kSurfaceCount; ++slot) materials.push_back(WorldMaterial(static_cast<Surface>(slot)));
    return materials;
}

float TileSize(Surface surface) {
    switch (surface) {
    case Surface::Road: return 14;
    // Eight slabs to a tile, so each is a little over 1.1 m wide.
    case Surface::Paving: return 9;
    case Surface::Ground: return 26;
    default: return 0;
    }
}

} // namespace ruvo::art
