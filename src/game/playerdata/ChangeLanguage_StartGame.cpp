/*
 * Shows the language panel in place of the top bar, and holds the choice in `language` until
 * EnterToGame passes it to LH.
 */
#include "game/playerdata/ChangeLanguage_StartGame.h"

#include "engine/core/Object.h"
#include "game/menu/RIH.h"
#include "game/playerdata/LH.h"

namespace ruvo {

void ChangeLanguage_StartGame::Do(bool con, int lan) {
    SetShown(panel, con);
    if (auto* topBar = RIH::ins()) topBar->Active(!con);
    language = lan;
}

bool ChangeLanguage_StartGame::IsOpen() const { return IsShown(panel); }

void ChangeLanguage_StartGame::EnterToGame() { LH::SumbitLanguage(language); }

} // namespace ruvo
