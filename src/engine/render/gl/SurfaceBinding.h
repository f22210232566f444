#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/gl/Programs.h"

namespace ruvo::gl {

/// A material's named properties as the surface shader takes them.
struct SurfaceBinding {
    Features features = 0;
    /// The shader's `uMaterial`.
    std::array<Vec4, 6> values{};
    /// For the first units; null where the variant reads none.
    std::array<TexturePtr, 4> textures;
    TexturePtr panorama;
    float wetness = 0;

    /// `white` stands in for the textures that a variant reads and the material lacks.
    static SurfaceBinding Of(const Material& material, const TexturePtr& white, Pretence pretence);
};

} // namespace ruvo::gl
