/*
 * Draws one waiting time, then keeps showing a random face and waiting; the same face may come up
 * twice running.
 */
#include "game/world/BillboardHandler.h"

#include "engine/core/Random.h"

namespace ruvo {

void BillboardHandler::OnStart() {
    wait = Random().Int(5, 20);
    StartRoutine(Do());
}

Routine BillboardHandler::Do() {
    for (;;) {
        rand = Random().Index(bills.size());
        ShowOnly(bills, rand);
        co_await Seconds(static_cast<float>(wait));
    }
}

} // namespace ruvo
