#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// A counter's next displayed value: `progress` (0..1) of the way from `shown` to `total`, the sum cut to a whole
/// number, so a falling count reaches its total as surely as a rising one.
int CountTowards(int shown, int total, float progress);

/// The end panel's four totals. Each shows its change, waits, and counts to its new value.
class GP_EndGame_Resources : public Manager<GP_EndGame_Resources> {
public:
    /// For `SetAll`: this counter is no part of the result.
    static constexpr int kHidden = -998877;

    struct Counter {
        bool grouped = false; ///< the final value keeps its digit grouping
        Ref<Object> panel = nullptr;
        Ref<ui::Text> totalText = nullptr, changeText = nullptr;
        Ref<Animator> anim = nullptr;
        int total = 0;
        int last = 0; ///< the total before the last change
        int shown = 0;
        bool counting = false;
        float timer = 0; ///< seconds of counting
    };

    Counter coin{true}, gem{true}, score, xp;

    /// Adds to each total.
    void SetAll(int coins, int gems, int points, int experience, bool closeAfter);
    /// Takes the player's real balances as the totals, without showing a change.
    void Prime();
    void SetCoin(int amount, bool show) { Add(coin, amount, show); }
    void SetGem(int amount, bool show) { Add(gem, amount, show); }
    void SetScore(int amount, bool show) { Add(score, amount, show); }
    void SetXp(int amount, bool show) { Add(xp, amount, show); }
    void SetTotal(Counter& counter, int total);

    void OnFrame() override;

private:
    void Add(Counter& counter, int amount, bool show);
};

} // namespace ruvo
