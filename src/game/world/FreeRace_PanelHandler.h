#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/gameplay/Car_Spec.h"

namespace ruvo {

/// The challenges of the online ride: one-on-one races for a stake, asked for by the player (a request) or by a
/// computer player (an invitation, or "income").
class FreeRace_PanelHandler final : public Manager<FreeRace_PanelHandler> {
public:
    /// One of the two panels, and whom it is about.
    struct Challenge {
        Ref<Object> panel;
        Ref<ui::Image> timerImg;
        Ref<ui::Text> carModel, betText, desc, reward;
        CarSpecPtr opponent; ///< stays when the panel hides, and keeps that car off the other panel
        float timer = 0;     ///< seconds until it hides
    };

    Challenge req, inc;
    Ref<ui::Text> req_buttonTxt;
    CarSpecPtr final_opponent;
    bool onRequest = false; ///< a request is being answered
    bool onIncome = false;  ///< an accepted invitation is counting down
    bool accepted = false;  ///< until the race's end panel opens

    static bool IC_IsActive();
    static bool RQ_IsActive();
    /// Draws whether the driver of that model is up for it; one of a lower class than the player's seldom is.
    static bool WantsToRace(int model);

    void Income_Initialize(bool con, const CarSpecPtr& o);
    void Request_Initialize(bool con, const CarSpecPtr& o);
    /// The two panels' buttons.
    void Request();
    void Accept();
    void StartRace();
    void ForceToClosePanel();

    const CarSpecPtr& Car() const { return final_opponent; }
    bool OnRace() const { return onRequest || onIncome || accepted; }

    void OnFrame() override;

private:
    static void Show(Challenge& challenge, bool shown, const CarSpecPtr& opponent, std::string description);
    static void CountDown(Challenge& challenge);
    static void Dismiss(Challenge& challenge);
    bool MayCommit() const;
    void Commit(const Challenge& challenge);
    Routine AwaitAnswer();
    Routine AwaitStart();
};

} // namespace ruvo
