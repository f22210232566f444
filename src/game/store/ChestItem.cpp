/*
 * Answers a tap on a league slot: an empty one shows a hint, a filled one opens in ChestsHandler,
 * whose last Redraw set `chestType`.
 */
#include "game/store/ChestItem.h"

#include "game/backend/CheckConnection.h"
#include "game/store/ChestsHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

void ChestItem::OnPointerClick() const {
    if (!CheckConnection::RequireData()) return;
    if (chestType == 0) return Notification::Do(Notification::kFailure, EmptyText());
    ChestsHandler::ins()->OpenViewChest(id, chestType);
}

std::string ChestItem::EmptyText() { return LH::DC("Play league mode", "در لیگ اول شوید"); }

} // namespace ruvo
