/*
 * Finds the text for a kind and variant of emote, and lets the player's panel show one over their
 * own car.
 */
#include "game/world/Communicate.h"

#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/world/CarsCanvas.h"

namespace ruvo {

std::string Communicate::Message(CommunicateType type, int id) {
    if (!ins()) return {};
    // The first entry of a kind wins; a later one with the same type is not reached.
    for (const ComMessage& message : ins()->msgs) {
        if (message.type == type) return LH::DC(At(message.en, id), At(message.fa, id));
    }
    return {};
}

int Communicate::DrawVariant() { return CF::GetRandomValue(0, 3); }

void Communicate_Helper::Active() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

void Communicate_Helper::Do(int t) {
    const RacerData* player = SpawnCar::ins() ? SpawnCar::ins()->GetPlayerData() : nullptr;
    if (!player || !player->canvas) return;
    // The number is the kind's place in the enum: 0 is hi and 5 is thank.
    player->canvas->SetMessage(static_cast<CommunicateType>(t), Communicate::DrawVariant());
}

} // namespace ruvo
