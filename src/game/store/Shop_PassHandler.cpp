/*
 * Starts payment for the season pass unless the player already has it, and leaves the grant to
 * SP_AddPass.
 */
#include "game/store/Shop_PassHandler.h"

#include "game/store/CafePayment.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void Shop_PassHandler::Purchase() {
    if (Player().sp.havePass) return Notification::Success(Msg::kPassAlreadyActive);
    CafePayment::ins()->Purchase(CafePayment::EditionId(kProductId));
}

void Shop_PassHandler::Do(std::string_view check) { Holder().SP_AddPass(check); }

} // namespace ruvo
