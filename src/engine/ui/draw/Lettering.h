#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/draw/GlyphAtlas.h"
#include "engine/ui/draw/Shapes.h"

namespace ruvo::ui {

/// Adds a text's glyphs. They are rasterised for `canvasScale` pixels to the unit, so a text that is being scaled or
/// turned reuses them, and one at rest lies exactly on the pixels.
void AddText(DrawList& list, GlyphAtlas& atlas, const Text& text, const Placement& placement, float canvasScale);

} // namespace ruvo::ui
