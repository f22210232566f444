#pragma once

#include "game/gameplay/ModePanelSwitch.h"

namespace ruvo {

/// Opens and closes the versus panel.
class VersusPanelHandler : public Manager<VersusPanelHandler>, public ModePanelSwitch {
public:
    Ref<Object> versusObj;
    bool onVersusPanel = false;

    void Switch(bool open);
    void DisconnectPanel(bool connected);
    /// Cancels a search and closes the panel, if it is open.
    void Disconnect();
    bool OnVersusPanel() const { return onVersusPanel; }

private:
    Routine Switching(bool open);

    RoutineHandle switching_;
};

} // namespace ruvo
