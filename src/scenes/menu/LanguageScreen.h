#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The panel with the two languages side by side. It lies over the loading screen, where a new player meets it.
void BuildLanguageScreen(Object& parent);

} // namespace ruvo::scenes
