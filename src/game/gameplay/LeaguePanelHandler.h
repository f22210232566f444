#pragma once

#include <string>
#include <vector>

#include "game/gameplay/ModePanelSwitch.h"

namespace ruvo {

class Animator;

/// Opens and closes the league panel.
class LeaguePanelHandler : public Manager<LeaguePanelHandler>, public ModePanelSwitch {
public:
    std::vector<Ref<Animator>> anim;
    Ref<Object> leagueObj;
    Ref<Object> accountDataNote; ///< for the Iranian editions
    bool onLeaguePanel = false;

    void Switch(bool open);
    void DisconnectPanel(bool connected);
    /// Cancels a search and closes the panel, if it is open.
    void Disconnect();
    bool OnLeaguePanel() const { return onLeaguePanel; }
    /// Plays the other looping state once this one is nearly over.
    void AnimHandler();
    void Force_AnimHandler();

    void OnStart() override;

private:
    Routine Switching(bool open);
    void PlayAll();

    std::string animName_ = "1";
    RoutineHandle switching_;
};

} // namespace ruvo
