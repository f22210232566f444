#pragma once

#include "scenes/kit/Buttons.h"

namespace ruvo::scenes::kit {

/// An on-off switch at the right end of the place, with the words to its left. It looks best 56 high.
ui::Toggle& Switch(Object& parent, std::string name, const Place& place, const Words& text = {});
/// It looks best 48 high.
ui::Slider& Slider(Object& parent, std::string name, const Place& place, float min = 0, float max = 1);
/// Option i of the open list is named `name` + "Option" + i.
ui::Dropdown& Dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options);
ui::TextField& Field(Object& parent, std::string name, const Place& place, const Words& placeholder,
                     std::string_view icon = "pencil");

/// Scrolling lists. Each returns the object to put the `Item`s into.
Object& ScrollColumn(Object& parent, std::string name, const Place& place, float gap = kGap);
Object& ScrollRow(Object& parent, std::string name, const Place& place, float gap = kGap);
Object& ScrollGrid(Object& parent, std::string name, const Place& place, Vec2 cell, int columns = 0, float gap = kGap);
/// The list that scrolls such an object.
inline ui::ScrollList& ListOf(const Object& content) { return *content.GetInParents<ui::ScrollList>(); }

} // namespace ruvo::scenes::kit
