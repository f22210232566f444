#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/text/TextStyle.h"

namespace ruvo::ui {

/// A text as pixels: RGBA with straight alpha, top row first, at least one pixel each way.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws `text` (markup, Persian and icons as in the interface) with its lines centred, for use
/// outside the interface: signs, number plates, name labels, pictures. `style.size` is in pixels.
TextBitmap RasteriseText(std::string_view text, const TextStyle& style, Color color = {1, 1, 1, 1});

} // namespace ruvo::ui
