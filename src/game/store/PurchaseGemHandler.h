#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

inline constexpr int kCurrencyPacks = 6;

/// The shop's gold packs. The first one bought gives double.
class PurchaseGemHandler : public Manager<PurchaseGemHandler> {
public:
    RefList<ui::Text> value, costs;
    ObjectList firsTimeObj;
    RefList<ui::Text> firstTimeTextes;

    /// Empty for a pack that does not exist.
    static std::string GetProductId(int k);
    static void Purchase(int k);
    static void Do(std::string_view check, int k);
    void IniteValue();
    void IniteFirstTime();
};

} // namespace ruvo
