/*
 * Keeps the season pass: its 30-day clock, its free and paid reward tracks and whether the pass is
 * owned.
 */
#include "game/playerdata/DH.h"

#include "game/store/Pass.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr int kSeasonSeconds = 30 * kSecondsPerDay;
} // namespace

void DH::SP_Initialize() {
    const SeasonPass& sp = playerData.sp;
    if (Pass* screen = Pass::ins()) screen->Initialize(sp.f_list, sp.v_list, sp.time, sp.havePass);
}

void DH::SP_ResetSeason() {
    if (SecondsUntil(playerData.sp.time) <= 0) SP_ResetSeason_Force();
}

void DH::SP_ResetSeason_Force() {
    // The new value is complete before it is assigned, so the old season number can still be read
    // here. Everything not named, such as claims and the owned pass, returns to its default.
    playerData.sp = {.time = CF::GetCurTime() + kSeasonSeconds, .season = playerData.sp.season + 1};
    SP_Initialize();
    Save();
}

void DH::SP_AddPass(std::string_view check) {
    if (!IsGuard(check)) return;
    playerData.sp.havePass = true;
    SP_Initialize();
    Save();
}

void DH::SP_Claim(bool isPass, int id) {
    auto& track = isPass ? playerData.sp.v_list : playerData.sp.f_list;
    if (InRange(track, id)) track[id] = 1;
    Save();
}

} // namespace ruvo
