#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/draw/DrawList.h"

namespace ruvo::ui {

/// Where and how an element lands in the window.
struct Placement {
    Vec2 size; ///< canvas units
    Affine toPixels;
    Box clip; ///< pixels
    Color tint;

    float PixelsPerUnit() const { return Length(toPixels.xAxis); }
};

/// Adds an image as triangles. Edges are smoothed by a fading strip one pixel wide, so the shaders stay trivial, which
/// is what a software rasteriser needs. `spriteSize` is that of its picture, or zero when it has none.
void AddImage(DrawList& list, const Image& image, const Placement& placement, Vec2 spriteSize = {});

} // namespace ruvo::ui
