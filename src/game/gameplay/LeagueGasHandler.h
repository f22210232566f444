#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The league's fuel meter: a race takes two units, and one comes back every ten minutes.
class LeagueGasHandler : public Manager<LeagueGasHandler> {
public:
    static constexpr int max = 14;

    Ref<ui::Text> countTxt, nextGasTimerTxt;
    ObjectList gasFills;
    int count = 0;
    double nextGasTimer = 0; ///< seconds

    /// `timer` is the time stamp at which the next unit is due.
    void Initialize(int units, double timer);
    /// `timer` is the seconds until the next unit.
    void AddGas(int units, double timer);
    /// Takes one race's fuel, or says that there is too little.
    bool Use();

    void OnFrame() override;

private:
    void Show(int units);
};

} // namespace ruvo
