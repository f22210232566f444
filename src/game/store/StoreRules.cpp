/*
 * Supplies the store's screens with countdowns, price texts, the confirm dialog and the painting
 * of lists. The list functions loop over one list and use At to fetch the partner entries at the
 * same index.
 */
#include "game/store/StoreRules.h"

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "game/menu/CA.h"

namespace ruvo::store {

bool CountDownRealTime(double& timer) {
    if (timer <= 0) return false;
    // The call that passes zero still returns true, so the caller can redraw once more. With 0.01
    // seconds left and a frame of 0.02, the timer stops at -0.01 and the next call returns false.
    timer -= Time::RealDelta();
    return true;
}

void AskToPay(int alertId, const std::string& question, int price, int iconId, bool x10) {
    if (CA* dialog = CA::ins()) dialog->OpenPanel(alertId, question, std::to_string(price), true, iconId, x10);
}

std::string Toman(int price, std::string_view color) {
    return Format("{}<color={}>{}</color>", price, color, LH::DC(" Toman", " تومان "));
}

std::string SoldOutText() { return LH::DC("Sold Out", "فروخته شد"); }

std::string GetItText() { return LH::DC("Get It!", "دریافت"); }

void ShowNumbers(const RefList<ui::Text>& labels, std::span<const int> numbers) {
    for (int i = 0; i < Count(labels); ++i) ui::SetText(labels[i], std::to_string(At(numbers, i)));
}

void ShowTomans(const RefList<ui::Text>& labels, std::span<const int> prices) {
    for (int i = 0; i < Count(labels); ++i) ui::SetText(labels[i], Toman(At(prices, i)));
}

void ShowDayMarks(const ObjectList& taken, const ObjectList& toCome, std::span<const bool> collected, int day) {
    for (int i = 0; i < Count(collected); ++i) {
        SetShown(At(taken, i), collected[i]);
        // The entry at `day` shows neither mark until it is collected.
        SetShown(At(toCome, i), i != day && !collected[i]);
    }
}

void ShowTab(std::span<const Ref<Object>> panels, std::span<const Ref<Animator>> animators, int tab) {
    for (int i = 0; i < Count(panels); ++i) {
        // A tab outside the list matches no index, which hides every panel.
        SetShown(panels[i], i == tab);
        PlayState(At(animators, i), i == tab ? "1" : "2");
    }
}

} // namespace ruvo::store
