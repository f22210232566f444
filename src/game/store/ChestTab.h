#pragma once

#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// What the shop's two chest tabs share: three prices, and a free chest behind a countdown.
class ChestTab {
public:
    RefList<ui::Text> costs;
    Ref<ui::Text> timerTxt;
    /// Seconds until the free chest is ready.
    double timer = 0;
    Badge alerted;
    /// The paid chest in the confirm dialog, 1 to 3; 0 for none.
    int id_temp = 0;

    static std::string ChestName(int id);
    /// Starts the countdown; at 0 or below the chest is ready and its badge is raised.
    void IniteTimer(double t);

protected:
    explicit ChestTab(BadgeKind badge) : alerted(badge) {}

    void CountDown();
    /// Otherwise tells the time left.
    bool FreeChestReady() const;
    /// Remembers the chest and opens the confirm dialog, if the player has the gems.
    void Offer(int id, int price, bool isCar);

private:
    std::string TimerText() const;
};

} // namespace ruvo
