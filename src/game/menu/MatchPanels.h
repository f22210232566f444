#pragma once

#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/VersusPanelHandler.h"

namespace ruvo {

/// The league's or the duel's panel is open, and the rest of the menu stands still.
inline bool MatchPanelIsOpen() {
    const auto* league = LeaguePanelHandler::ins();
    const auto* versus = VersusPanelHandler::ins();
    return (league && league->onLeaguePanel) || (versus && versus->onVersusPanel);
}

} // namespace ruvo
