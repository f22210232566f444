#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The panel with the two languages side by side.
void BuildLanguageScreen(Object& parent);

} // namespace ruvo::scenes
