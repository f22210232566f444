#pragma once

#include "game/menu/GarageWidgets.h"
#include "scenes/kit/Kit.h"

/// Widgets that the garage's screens share.
namespace ruvo::scenes::garage {

/// Below the header.
inline constexpr float kTop = 140;

/// The row to the right of the back button, holding a title. Returns that.
ui::Text& AddTitle(Object& panel, const kit::Words& words);
/// Five empty stars; returns the golden ones that fill them, hidden.
ObjectList AddStars(Object& parent, const Place& place, float size);
/// A picture tile that joins a screen's row of choices.
ui::Button& AddChoice(MainButtons& choices, Object& parent, std::string name, const Place& place, ui::Sprite picture,
                      const kit::Words& caption, kit::Action onClick);

/// The icon of a stat and its line of tuning.
std::string_view StatIcon(int stat);

} // namespace ruvo::scenes::garage
