#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "game/menu/GarageWidgets.h"
#include "game/menu/customize/CustomizeTab.h"

namespace ruvo {

/// The customisation panel: it switches between the tabs, and hands its shared buttons and the colour list to the
/// active one. Every switch drops the unpaid previews; only the return from the free view keeps them.
class CustomizePanelHandler : public Manager<CustomizePanelHandler>, public MainButtons {
public:
    Ref<Object> colorListPanel;
    /// Entry 1 plays "1" at each switch.
    std::array<Ref<Animator>, 2> mainPanels;
    ObjectList secondPanels; ///< by tab
    Ref<ui::Text> titleText;

    /// Null for an unknown id.
    static CustomizeTab* Tab(int id);
    static std::string GetTitle(int id);

    void MainButtonsPanel(int id);
    /// Switches to the tab even when it is the active one.
    void ResetMainButtons() { ResetMainButtons(curMainButtonId); }
    void ResetMainButtons(int id);
    /// Shows that car's saved look on all tabs.
    void ResetCars(int carId);
    /// On leaving the panel.
    void ResetSomeStuff();

    // The shared controls

    void Purchase() { Active().Purchase(); }
    void Purchase_Card() { Active().Purchase_Card(); }
    void Deselect() { Active().Deselect(); }
    void PickColor(int colorId) { Active().PickColor(colorId); }
    /// The reward goes to the tab that is active when it arrives.
    void ReqVideo();

    /// Puts the active tab's markers back on its saved item.
    void SelectTextHandler() { Active().MarkSaved(); }
    /// Puts the colour list's marker on the active tab's colour.
    void SelectedObjectHandler();
    /// The colour that tab `id` shows; 0 for a tab without the colour list.
    int SetPaintId(int id) const;
    void CustomizeCamera();

    static bool VideoStatus();
    bool GetCurrentId(int id) const { return id == curMainButtonId; }
    static bool ResetButtonsPanel(int id) { return id >= LookTab::Pattern && id <= LookTab::Suspension; }

private:
    CustomizeTab& Active() const { return *Tab(curMainButtonId); }
};

} // namespace ruvo
