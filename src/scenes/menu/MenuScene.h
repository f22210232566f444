#pragma once

namespace ruvo::scenes {

/// The garage and every screen of the menu.
void BuildMenuScene();

} // namespace ruvo::scenes
