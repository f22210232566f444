#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The screens that both scenes share: the three below, and the hints.
void BuildLastingScreens(Object& lastingRoot);

void BuildLoadingScreen(Object& parent);
void BuildTopBar(Object& parent);
void BuildConfirmDialog(Object& parent);

} // namespace ruvo::scenes
