#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

/// What a person in front of the screen would find, for scripts and tests.
namespace ruvo::ui {

/// The words of every text that is on screen, without markup, bottom layer first. Texts behind a translucent dialog
/// count; those behind an opaque canvas, or scrolled out of their list, do not.
std::vector<std::string> VisibleTexts();

struct ShownControl {
    Ref<Control> control;
    std::string name;                ///< of its object
    std::vector<std::string> labels; ///< the texts on it, without markup
    Vec2 point;                      ///< window pixels from the top left; where a press reaches it, if anywhere
    bool reachable = false;          ///< a press at `point` goes to it: neither covered, clipped nor off screen
    bool interactable = false;
};

/// Every control that is switched on, bottom layer first, also those scrolled out of their list.
std::vector<ShownControl> ShownControls();

/// Scrolls the lists round a control until it is in view.
void ScrollIntoView(const Control& control);

} // namespace ruvo::ui
