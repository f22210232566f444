#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The settings page of either scene, under an object that stays active. The account's screens go into
/// `SettingsHandler::ins()->panels[SettingsHandler::kAccountPage]`, a rect of at least 1460 x 830.
void BuildSettingsScreen(Object& parent);

} // namespace ruvo::scenes
