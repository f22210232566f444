#pragma once

#include "game/menu/PanelsHandler.h"
#include "scenes/kit/Buttons.h"

namespace ruvo::scenes {

/// The frame of the menu, into which the builders of its screens put their parts.
struct MenuShell {
    /// Always active: the parent of handlers, pages and dialogs.
    Object& screens;
    PanelsHandler& panels;
    /// Covers the screen, above the panels, whichever of them is shown: for the car's stats. On the main menu the right
    /// edge is free for them, 480 wide from y = 140 to 700.
    Object& common;
    Object& shortcuts;
    Object& tools;

    /// The full-screen rect of a panel that lies over the garage: Main, Garage, Modes, FreeView, Customize, Tuning.
    /// The top left 140 x 120 holds the back button and the top right the top bar. The inventory's page registers
    /// itself in `panels.panel`.
    Object& Panel(MenuPanel::Id id) const { return *panels.panel[id]; }

    /// A picture tile on the left of the main menu, for a reward or an event. There is room for eight.
    ui::Button& AddShortcut(std::string name, ui::Sprite picture, const kit::Words& caption, kit::Action onClick) const;
    /// A small icon button beside the player's card on the main menu. There is room for four.
    ui::Button& AddTool(std::string name, std::string_view icon, kit::Action onClick) const;
};

} // namespace ruvo::scenes
