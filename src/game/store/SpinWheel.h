#pragma once

#include "engine/core/Curve.h"
#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// The lucky wheel, which turns a silver ticket into one of twelve prizes, and the countdown of the free ticket.
class SpinWheel : public Manager<SpinWheel> {
public:
    Ref<Object> panel;
    Ref<ui::Rect> wheel;
    /// The slices. Prize i is under the pointer when the wheel has turned by i slices.
    ObjectList prize;
    std::vector<Curve> animationCurves;
    ObjectList prizeObjects;
    Ref<ui::Text> ticketTxt, nextTicketTimeTxt, shop_nextTicketTimeTxt, spingtxt;
    /// "2" while the wheel turns, "1" when the prize shows.
    Ref<Animator> prizeTextAnim;

    bool spinning = false;
    /// Degrees.
    float anglePerItem = 0;
    /// Full turns of the current spin.
    int randomTime = 0;
    int itemNumber = 0;
    /// Seconds until the free ticket.
    double timer = -1;
    Badge alerted{BadgeKind::FreeTicket};

    void Initialize(const std::string& ticket, double t);
    double GetTimer() const { return timer; }
    void GetFreeTicket();
    void Spin();
    /// `roll` is a draw from 0 to 100, `spinsSoFar` the number of prizes that the player has had.
    static int DrawPrize(int roll, int spinsSoFar, int prizeCount);
    void PrizeHandler(int id);

    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override { PayUnfinishedSpin(); }
    void OnDestroy() override { PayUnfinishedSpin(); }

private:
    void StartSpin();
    Routine Turn(float length, float target);
    void ShowTimer();
    void PayUnfinishedSpin();
};

/// The menu's button of the wheel.
class SpinWheel_Panel : public Component {
public:
    static void Open();
};

} // namespace ruvo
