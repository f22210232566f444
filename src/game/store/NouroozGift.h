#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

struct Gift_Nourooz;
struct Gift_Nourooz_Data;

/// The ten-day gift calendar of the New Year festival. The server switches it on and confirms each claim.
class NouroozGift : public Manager<NouroozGift> {
public:
    static constexpr int kNoItem = 999;

    Ref<Object> mainPanel;
    /// The announcement before the calendar opens, and the last day's choice of a car.
    Ref<Object> premadePanel, lastPrizePanel;
    ObjectList collectedPanels, initePanels, Selects;
    Ref<ui::Button> selectBtn;
    Ref<ui::Text> timerTxt, remainingTimerTxt, premadeTimreTxt;
    /// Seconds until the next gift, and until the end of the announcement or of the festival.
    double timer = 0, remainingTime = 0;
    int itemId = kNoItem;

    void Initialize(const Gift_Nourooz& dl, const Gift_Nourooz_Data& data);
    /// Only for a player who owns a car.
    void OpenPanel();
    void ClaimReward();
    void LastPrizeHandler();
    void SelectHandler(int id);
    void LastPrize_Claim();
    void LastPrizePanelActive(bool con);

    void OnFrame() override;
};

/// The festival's button in the main menu.
class NouroozOpenPanel : public Manager<NouroozOpenPanel> {
public:
    Ref<Object> icon;

    static void Open();
    /// Shows the button when `con`; never on Google Play.
    void DisconnectPanel(bool con);
};

} // namespace ruvo
