#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class Kovra_MobileButtons;

/// The end panel of every mission and race: hands out the reward in the way of the mode, and leads back to the menu.
class GP_EndGame : public Manager<GP_EndGame> {
public:
    Ref<Object> endPanel, boxPanel;
    Ref<Object> noti_boxPanel; ///< holds the countdown while it shows
    Ref<Object> doubleRewardVideoIcon;
    Ref<Object> wonLook, lostLook;
    Ref<ui::Text> backButtonTxt, titleTxt, descriptionTxt;
    Ref<ui::Image> boxIcon, noti_boxIcon;
    std::vector<ui::Sprite> boxSprites; ///< chest kinds 1..4
    ObjectList vipObject;               ///< the badge, and the mark of a chest won for second place
    Ref<Kovra_MobileButtons> ev;

    int coin = 0, gem = 0, xp = 0; ///< after the multipliers
    int points = 0;                ///< league points
    int curPos = 0;
    int boxId = 0;   ///< the chest won, 1..4
    int boxSlot = 0; ///< 0..2, or 99 when all are taken
    int trying = 5;  ///< league reports that the server may still refuse
    bool compeleteAd = false;

    void Do(bool isSuccess, int coins, int gems, bool surrendered, int leaguePoints, int place);
    void LeagueRace_Do();
    void VersusRace_Do();
    void FreeRide_Offline_Do(int earnedXp);
    void FreeRide_Online_Do(int earnedXp) { FreeRide_Offline_Do(earnedXp); }

    void EndGamePanel(bool shown);
    /// Counts down to the menu, unless a countdown runs already.
    void TimerBackButtonHandler(int seconds);
    void BackToMainMenu();
    void InitieButtons(bool videoAvailable);
    /// The double-reward button.
    void ReqVideo();

private:
    void ReleaseControls();
    void ApplyMultipliers(int coins, int gems);
    void Present();
    void OfferChest();
    void HandOut();
    bool OutOfTries();
    void ShowLeagueGrant();
    bool MayDouble() const;
    void RefreshVideoButton();
    Routine BackButtonHandler(int seconds);

    RoutineHandle countdown_;
    bool videoAvailable_ = false;
    bool won_ = false;
    bool granted_ = false;
    bool leaving_ = false;
};

} // namespace ruvo
