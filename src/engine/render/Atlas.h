#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace ruvo {

/// Several images side by side in one.
struct Atlas {
    /// Where one of them lies, in uv.
    struct Cell {
        Vec2 corner, size;

        Vec2 Map(Vec2 uv) const { return corner + uv * size; }
    };

    Image image;
    std::vector<Cell> cells; ///< in the order given

    /// Without gaps, in a square of at most `largestSide` pixels; the images are halved until they fit.
    static Atlas Pack(const std::vector<const Image*>& images, int largestSide);
};

} // namespace ruvo
