/*
 * Keeps the league's fuel: Initialize credits units that came due while the player was away,
 * OnFrame counts down to the next one, and Use pays for a race. Count and due time live in the
 * player data and are saved on each change.
 */
#include "game/gameplay/LeagueGasHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

namespace {

constexpr int kSecondsPerUnit = 600;
constexpr int kUnitsPerRace = 2;

} // namespace

void LeagueGasHandler::Initialize(int units, double timer) {
    nextGasTimer = timer - CF::GetCurTime();
    Show(units);
    if (nextGasTimer > 0) return;

    // A new player's stamp is 0, some two thousand years ago.
    const double elapsed = std::floor(-nextGasTimer);
    // The extra 1 is the unit due at the stamp itself. At 1300 seconds overdue this gives 3 units,
    // with the next in 500 seconds. Capping before the cast keeps a huge elapsed time within int.
    const double refills = Min<double>(elapsed / kSecondsPerUnit + 1, max);
    AddGas(static_cast<int>(refills), kSecondsPerUnit - std::fmod(elapsed, kSecondsPerUnit));
}

void LeagueGasHandler::AddGas(int units, double timer) {
    PD_LeagueGas& gas = DH::ins()->playerData.gas;
    // Units above the maximum are lost, but the timer restarts all the same.
    gas.count = Clamp(gas.count + units, 0, max);
    gas.timer = CF::GetCurTime() + timer;
    nextGasTimer = timer;
    Show(gas.count);
    DH::ins()->Save();
}

bool LeagueGasHandler::Use() {
    DH& data = *DH::ins();
    if (!data.UseGas()) {
        Notification::Failure(Msg::kNotEnoughFuel);
        return false;
    }
    Show(data.playerData.gas.count -= kUnitsPerRace);
    data.Save();
    return true;
}

void LeagueGasHandler::Show(int units) {
    count = units;
    ui::SetText(countTxt, Format("{}/{}", units, max));
    for (int i = 0; i < Count(gasFills); ++i) SetShown(gasFills[i], i < units);
}

void LeagueGasHandler::OnFrame() {
    if (nextGasTimer <= 0) return;
    nextGasTimer -= Time::RealDelta();
    // AddGas also resets nextGasTimer, so the text below already shows the new wait.
    if (nextGasTimer <= 0) AddGas(1, kSecondsPerUnit);
    ui::SetText(nextGasTimerTxt, LH::DC("Next gas in: ", "بنزین بعدی: ") + CF::GetTime_Minutes(nextGasTimer));
}

} // namespace ruvo
