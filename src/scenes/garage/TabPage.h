#pragma once

#include "game/menu/customize/CustomizeTab.h"
#include "scenes/garage/GarageKit.h"

namespace ruvo::scenes::garage {

/// The sub-panel of one customisation tab, along the bottom of the screen: a tray for its choices, and over that the
/// buttons that pay. It fills the fields of the tab's handler as its parts are added.
class TabPage {
public:
    static constexpr float kTrayHeight = 176;

    TabPage(Object& root, CustomizeTab& tab);

    Object& Tray() const { return tray_; }
    /// A picture and a sentence at the left of the tray. Returns the room that is left.
    Object& AddNote(ui::Sprite picture, const kit::Words& words, float width) const;

    // The buttons, from left to right.
    const TabPage& WithVideo() const;
    const TabPage& WithCards() const;
    const TabPage& WithPrice(ui::Sprite currency) const;
    const TabPage& WithSwitch() const;

private:
    CustomizeTab& tab_;
    Object& tray_;
    Object& checkout_;
};

/// A frame for `CustomizeTab::MoveMarker`.
Object& AddMarker(Object& parent, float radius);

/// Builds each tab's handler on `handlers` and its page in `pages`, in the order of the tabs. Returns the pages.
ObjectList BuildTabPages(Object& handlers, Object& pages);

} // namespace ruvo::scenes::garage
