/*
 * Pushes values from the player's data into whichever menu managers exist at the moment of the
 * call. A manager that is absent is skipped, so a value reaches it on a later call.
 */
#include "game/menu/InitializeCosts.h"

#include "engine/ui/Text.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/KM.h"
#include "game/menu/Nickname.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/store/PurchaseCoinHandler.h"
#include "game/store/PurchaseGemHandler.h"

namespace ruvo {

void InitializeCosts::Do() {
    const DH& dh = *DH::ins();
    if (auto* name = ChangeNameHandler::ins()) {
        // A player without a nickname is shown a price of 0.
        ui::SetText(name->costsText, CF::Comma(HasNickname() ? dh.gameData.ChangeNamePrice : 0));
    }
    if (auto* coins = PurchaseCoinHandler::ins()) coins->IniteValue();
    if (auto* gems = PurchaseGemHandler::ins()) gems->IniteValue();
    if (auto* distance = KM::ins()) distance->Inite(dh.playerData.km);
    IniteCustomizeId();
}

void InitializeCosts::IniteCustomizeId() {
    // Kept apart so that the colour can be refreshed without touching the prices.
    if (auto* paint = ColorHandler::ins()) paint->curCarIdColor = DH::ins()->GetCarColor();
}

} // namespace ruvo
