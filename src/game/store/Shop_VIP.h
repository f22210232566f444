#pragma once

#include <array>

#include "game/store/StoreParts.h"

namespace ruvo {

inline constexpr int kVipTiers = 3;
/// The entry of `GameData.vipData` that holds one month; the tiers follow from there.
inline constexpr int kVipMonthEntry = 2;

/// The places of the four markers in `GameData.vipChecker` and `Shop_VIP.vipKey`.
enum VipMarker { kVipMarker, kDoubleDistanceMarker, kNoAdsMarker, kTimeMarker };

/// The shop's three VIP tiers, which the server confirms.
class Shop_VIP : public Manager<Shop_VIP> {
public:
    std::array<int, 4> vipKey{};
    RefList<ui::Text> prices_txt;

    static std::string ProductId(int tier);
    /// How many months a tier gives; 0 for one that does not exist.
    static int Months(int tier);

    /// Shows the prices, and ends a membership whose `end` has passed.
    void Initialize(double end);
    void InitilizePrices();
    static void TryToPurchase(std::string_view id);
    static void FailedToPurchace();
    /// Asks the server for tier `t`, 0 to 2; only while a purchase or gift is pending.
    static void Do(std::string_view check, int t);
};

/// The menu's VIP badge.
class VipSymbol : public Component {
public:
    /// Tells the time left.
    static void Show();
};

/// Marks the membership's place in the menu scene; all of its state is in the data holder.
class VIP : public Manager<VIP> {
public:
    void Initialize(bool /*active*/) {}
};

} // namespace ruvo
