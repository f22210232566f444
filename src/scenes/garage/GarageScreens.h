#pragma once

#include "scenes/menu/MenuShell.h"

namespace ruvo {
class CarList;
}

/// The builders of the garage, in the order in which the menu calls them.
namespace ruvo::scenes {

/// The carousel with its prices and actions. The viewed car's model stands on `stand`.
CarList& BuildCarousel(const MenuShell& shell, Object& stand);
/// The menu's camera, with poses that are fitted to each car that comes on the stand.
void BuildMenuCamera(const MenuShell& shell, CarList& garage);
void BuildStatsPanel(const MenuShell& shell);
void BuildTuningScreen(const MenuShell& shell);
void BuildCustomizeScreen(const MenuShell& shell, CarList& garage);

} // namespace ruvo::scenes
