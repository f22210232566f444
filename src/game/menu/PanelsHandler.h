#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class MenuCamera;

/// The menu's panels, by the id that `PanelsHandler::Do` takes.
namespace MenuPanel {
enum Id : int { Main, Garage, Modes, Shop, FreeView, Settings, Customize, Tuning, Inventory, Count };
}

using AnimatorList = std::vector<Ref<Animator>>;

/// Shows one panel of the menu at a time, remembers the one before, and holds the menu's one back action.
class PanelsHandler : public Manager<PanelsHandler> {
public:
    /// Seconds between the entries of a list's items, short and shorter, and before a late list starts.
    static constexpr float ShopDelay = 0.1f, ShopDelay2 = 0.03f, StartDelay = 0.5f;

    Ref<MenuCamera> cam;
    /// By id. The shop and the settings are switched through their own handlers.
    ObjectList panel = ObjectList(MenuPanel::Count);
    /// The player's card and the back button: "1" is out of sight, "2" in sight.
    AnimatorList leftHeaderAnim = AnimatorList(2);
    /// Entry 0 is the header as a whole ("1" leaves, "2" comes back); entry 2 is the free view's.
    AnimatorList headers = AnimatorList(3);
    /// These play "1" when their panel opens.
    AnimatorList CommonlayersAnim, menuButtonsAnim, garageCarIconAnim, garageCustomizeAnim, customizeLayerAnim,
        tuningLayerAnim, inventoryLayerAnim;
    Ref<Object> vipObject;
    int curId = -1;
    int lastId = -1;
    /// Set when the free view opens; the garage clears it.
    bool onView = false;

    void Do(int id);
    void BackButton();
    void ReqBanner();
    void DestroyBanner();

    /// Plays "1" on all at once.
    void LayersAnimHandler(const AnimatorList& animators);
    /// Plays "1" on one after the other.
    void ShopAnimHandler(const AnimatorList& animators);
    /// The same after `StartDelay`, `wait` seconds apart.
    void ShopAnimHandler(const AnimatorList& animators, float wait);

    void OnStart() override;

private:
    void ShowPanel();
    void PlayEntries();
    void MoveCamera();
    void SwapLeftHeader();
    void ChangeHeader(std::string_view state);
    void PreparePanel();
    void PrepareWorkshop();
    void GoBack();
    void ResetCamera(int pose);
    Routine PlayInTurn(AnimatorList animators, float first, float between);
};

} // namespace ruvo
