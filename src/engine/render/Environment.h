#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Handles.h"

namespace ruvo {

class Light;

/// What surrounds a scene. Every scene load starts from the defaults.
struct Environment final : System {
    /// Null indoors. The sky takes its colours from where `sun` stands, also while that light is switched off.
    MaterialPtr sky;
    MaterialPtr clouds;
    Ref<Light> sun;
    Ref<Light> moon;
    /// 0..4: lightning, which brightens the sky.
    float flash = 0;

    /// The light from above; less and warmer arrives from below.
    Color ambient = Color::Hex(0xA9B8D0);
    float exposure = 1;
    /// Metres; a small room gets finer shadows by keeping them near.
    float shadowReach = 1000;

    /// Metres at which haze hides about two thirds of a thing; 0 for clear air.
    float hazeDistance = 0;
    /// Under a sky, the haze has the colour of the horizon instead.
    Color fogColor = Color::Hex(0x808890);

    /// A panorama that glossy things mirror: longitude across (+z in the middle), straight up at the top. Its alpha
    /// lays it over the sky, and its whites count as lamps, several times brighter than white.
    TexturePtr reflection;
    float reflectionIntensity = 1;

    static Environment& Get() { return Service<Environment>(); }
    void SceneUnloaded() override { *this = {}; }
};

} // namespace ruvo
