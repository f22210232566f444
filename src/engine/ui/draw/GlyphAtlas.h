#pragma once

#include <unordered_map>

#include "engine/ui/Place.h"
#include "engine/ui/text/Fonts.h"

namespace ruvo::ui {

/// The glyphs drawn so far, at their exact sizes, packed in shelves on square pages. Each page's top left corner is
/// white.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    /// A glyph is kept at so many places within a pixel.
    static constexpr int kPhases = 3;

    struct Slot {
        int page = 0;
        Box pixels; ///< empty for a blank
        Vec2 fromPen;
    };
    /// Pixels that the painter has yet to copy to a page.
    struct Upload {
        int page, x, y;
        GlyphImage image;
    };

    std::vector<Upload> uploads;

    const Slot& Find(Face face, std::uint32_t glyph, float pixelSize, int phase);
    int PageCount() const { return pages_; }

private:
    Slot Pack(GlyphImage image);
    void StartPage();

    std::unordered_map<std::uint64_t, Slot> slots_;
    int pages_ = 0;
    int x_ = 0, y_ = 0, shelfHeight_ = 0;
};

} // namespace ruvo::ui
