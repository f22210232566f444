#pragma once

#include <span>
#include <string_view>

#include "engine/core/JsonFields.h"

namespace ruvo {

/// The kind of a cell of the season pass and of the league's season rewards.
enum class PassItemType {
    SilverTicket,
    Coin,
    Gold,
    CustomBox_1,
    CustomBox_2,
    CustomBox_3,
    CarBox_1,
    CarBox_2,
    CarBox_3
};
RUVO_ENUM_NAMES(PassItemType, SilverTicket, Coin, Gold, CustomBox_1, CustomBox_2, CustomBox_3, CarBox_1, CarBox_2,
                CarBox_3)

/// One thing that a calendar, the wheel, the pass or a bundle hands out. The screens draw the very record they grant.
struct Reward {
    enum class Kind { Coins, Gems, Tickets, Vip, Pass, NewSeason, Chest, CarChest };

    Kind kind = Kind::Coins;
    /// Coins, gems, tickets, seconds of VIP, or the multiple of a car chest.
    int amount = 1;

    // Chests only: the arguments of `Shop_BoxHandler::Do`.
    int tier = 0;
    bool isShop = true;
    bool noQuest = false;
    int carType = -1;

    static constexpr Reward Coins(int count) { return {Kind::Coins, count}; }
    static constexpr Reward Gems(int count) { return {Kind::Gems, count}; }
    static constexpr Reward Tickets(int count) { return {Kind::Tickets, count}; }
    static constexpr Reward Vip(int seconds) { return {Kind::Vip, seconds}; }
    static constexpr Reward Chest(int tier) { return {Kind::Chest, 1, tier}; }
    static constexpr Reward CarChest(int tier, bool isShop = true) { return {Kind::CarChest, 1, tier, isShop}; }
    static Reward OfPassItem(PassItemType type, int value);

    /// Does nothing unless `check` is the guard value.
    void Grant(std::string_view check) const;
};

void GrantAll(std::string_view check, std::span<const Reward> rewards);

} // namespace ruvo
