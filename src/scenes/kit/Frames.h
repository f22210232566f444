#pragma once

#include "game/menu/BackKeyCatcher.h"
#include "scenes/kit/Buttons.h"

namespace ruvo::scenes::kit {

/// A canvas of its own that covers the screen, shown and empty. `parent` may be any object, or null.
Object& MakeLayer(Object* parent, std::string name, int layer);
/// The same, hidden, and dimming and blocking all below it.
Object& MakeModal(Object* parent, std::string name, int layer = Layer::kDialog);

/// Keeps the menu's back key from reaching what lies below a layer. Modals and pages do so by themselves.
BackKeyCatcher& CatchBackKey(Object& layer);
/// Lets the back key press this button of a layer. A dialog's cross and a page's back button have it already.
ui::Button& OnBackKey(ui::Button& button);
/// Lets Enter press this button while it can be pressed, for a player whose hands are on the keys.
ui::Button& OnEnterKey(ui::Button& button);

struct Dialog {
    Object& root; ///< hidden at first: this is the "panel" to switch
    Object& card;
    Object& body;    ///< between the title and the buttons
    Object& buttons; ///< a centred row along the bottom: add `Item(width)`s
    ui::Text& title;
    ui::Button* close; ///< named `name` + "Close"; null without `onClose`
};

struct DialogSpec {
    Words title{};
    std::string_view icon{};
    Vec2 size{960, 600};
    /// Adds the cross in the corner.
    Action onClose{};
    /// Off: the body reaches the bottom of the card.
    bool hasButtons = true;
    int layer = Layer::kDialog;
};

/// A card that pops up in the middle of the dimmed screen.
Dialog MakeDialog(Object* parent, std::string name, const DialogSpec& spec);

struct Page {
    Object& root; ///< hidden at first: this is the "panel" to switch
    Object& body; ///< below the title; at least 1840 x 910
    /// The band between the title and the top bar: for a countdown or a few small buttons, lined up from its right.
    Object& tools;
    ui::Text& title;
    ui::Button& back; ///< named `name` + "Back"
};

/// A screen of its own, on a backdrop washed with `hue`, with a back button and a title. It hides the 3D scene.
Page MakePage(Object* parent, std::string name, const Words& title, Action onBack, Color hue = kInfo,
              int layer = Layer::kPage);
/// Only that backdrop, for a layer that lays out its own head.
void AddBackdrop(Object& layer, Color hue);

} // namespace ruvo::scenes::kit
