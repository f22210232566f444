#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// One hint, as `assets/content/hints.json` has it. Each text is English, then Persian.
struct HintText {
    using Pair = std::array<std::string, 2>;

    std::string icon;
    Pair title, text;
    /// A second wording, or a line that only some players see.
    Pair extra;
    /// The keys that do the same on a keyboard.
    Pair keys;
    /// The close button, when it says more than "got it".
    Pair button;
    /// The objects that it points at, by name.
    std::vector<std::string> points;
    /// Canvas units below the middle of the screen, to keep clear of those.
    float lower = 0;

    RUVO_FIELDS(icon, title, text, extra, keys, button, points, lower)
};

/// The tutorial's handler with its hint panels. Every close button is named "HintOk".
void BuildHints(Object& parent);

/// The object of the tour's hint that only the Persian interface shows.
inline constexpr const char* kPersianOnlyHint = "PersianOnly";

} // namespace ruvo::scenes
