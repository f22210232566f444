#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/text/TextStyle.h"

namespace ruvo::ui {

/// One character with what the tags round it say.
struct StyledChar {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
};

/// Reads <color=name|#RRGGBB[AA]>, <size=N|N%> (both may be left open), <br> and <icon=name>.
/// Anything else between angle brackets is text, as is everything when `style.markup` is off.
std::vector<StyledChar> ParseMarkup(std::string_view text, const TextStyle& style);

/// The words alone: no tags, no icons, a blank for each line break.
std::string StripMarkup(std::string_view text);

/// Wraps foreign text (a nickname) so that tags inside it are drawn as they stand.
std::string Verbatim(std::string_view text);

/// The markup of one icon of the icon font.
std::string IconTag(std::string_view name);

} // namespace ruvo::ui
