#pragma once

#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

struct PD_DailyLogin;

/// The seven-day calendar of login rewards, and the tabbed panel that it shares with the daily quests.
class DailyLogin : public Manager<DailyLogin> {
public:
    Ref<Object> mainPanel;
    ObjectList panel;
    RefList<Animator> tab_anim;
    int lastId = -1;
    /// By day: the mark of a reward that was taken, and of one that is still to come.
    ObjectList collectedPanels, initePanels;
    Ref<ui::Text> timerTxt;
    double timer = 0;

    void Initialize(const PD_DailyLogin& dl);
    /// Only for a player who owns a car.
    void OpenPanel(int id);
    void ChangeTab(int id);
    void ClaimReward();

    void OnFrame() override;

private:
    void ShowDue();

    Badge badge_{BadgeKind::DailyLogin};
};

/// The menu's button of the calendar.
class DailyLogin_Panel : public Component {
public:
    static void Do();
};

} // namespace ruvo
