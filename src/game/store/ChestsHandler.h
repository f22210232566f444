#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

class ChestItem;
struct SD_Chests;

/// The league chest slots, their view and their summary in the main menu. The server confirms every change of a slot.
class ChestsHandler : public Manager<ChestsHandler> {
public:
    static constexpr int kNoSlot = -1;
    /// The values of `SD_Chests.chestStatus`.
    enum Status { kLocked, kUnlocking, kReady };

    /// By chest type; 0 is the empty slot.
    std::vector<ui::Sprite> icons_SP;
    /// The same for a chest that is ready.
    std::vector<ui::Sprite> open_icons_SP;
    RefList<ChestItem> chests;
    Ref<Object> inventoryPanel, ChestPanel, startUnlockBtn, openNowBtn, OpenChestBtn;
    /// MM is the summary in the main menu, VC the view of one chest.
    Ref<ui::Image> MM_icons, VC_icon;
    Ref<ui::Text> MM_timersTxt, VC_timerTxt;
    Ref<ui::Text> coinRewardTxt, gemRewardTxt, cardRewardTxt, openNowCostTxt, chestCountTxt, unlockNowTxt;
    ObjectList chanceObjects, chestVideoButtons;
    /// The summary's, then the view's.
    ObjectList commonVideoButtons;

    /// Seconds left of the unlocking chest.
    double timer = 0;
    /// Seconds since the running price was worked out.
    double OpenNowCostTimer = 0;
    bool OnViewChest = false;
    bool haveChest = false;
    /// A chest is unlocking and has time left.
    bool isOnOpening = false;
    int chestId = kNoSlot, chestType = 0;
    int openingChestId = kNoSlot, openingChestType = 0;
    int openNowCost = 0;

    /// Rebuilds everything from the server's record.
    void Initialize();
    void AfterOpeningStuff() { Initialize(); }
    /// `con`: a rewarded video is loaded.
    void InitieButtons(bool con);

    void OpenViewChest(int slot, int type);
    void OnViewChestCon(bool con) { OnViewChest = con; }
    void CloseViewChest();
    /// Closes the view and the card pop-up when one is open, else goes back one menu panel.
    void Close();

    void StartUnlock();
    void OpenNow();
    void ReqVideo();
    void OpenChest();
    static void ReqBanner();
    static void BackRewardPanel();

    void OnFrame() override;

private:
    static SD_Chests& Slots();
    /// 0 for an empty slot, and for a type that this build does not know.
    static int TypeIn(int slot);

    bool ViewsUnlockingChest() const { return isOnOpening && chestId == openingChestId; }
    void OpenNowCostHandler();
    void FinishChest();
    static void ReportReady(int slot, double chestTime);
    /// The server agreed that the slot is ready.
    static void ShowReady(int slot);

    // ChestsHandler_View.cpp
    void Redraw();
    void ShowCountdown();
    void DrawSummary();
    void DrawView();
    std::string SlotText(int slot) const;

    /// One of the view's buttons waits for the server, so a second tap must not pay or open again.
    bool waiting_ = false;
};

} // namespace ruvo
