#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop's coin packs, bought with gold.
class PurchaseCoinHandler : public Manager<PurchaseCoinHandler> {
public:
    RefList<ui::Text> value, costs;
    /// The pack in the confirm dialog, or -1.
    int lastId = -1;

    void Purchase(int k);
    void AccepetAlert();
    void CancelAlert() { lastId = -1; }
    static void Do(std::string_view check, int k);
    void IniteValue();
};

} // namespace ruvo
