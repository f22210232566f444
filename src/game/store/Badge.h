#pragma once

namespace ruvo {

/// A reason for a red mark on the menu's buttons. Each counts on its own tab and on the button that leads there.
enum class BadgeKind {
    FreeChest,
    FreeCarChest,
    FreeTicket,
    SpecialOffer,
    FreeCoin,
    FreeGem,
    DailyLogin,
    DailyQuest,
    SeasonReward
};

/// One screen's share in the badge counters. Several screens count on the same badge, so each lowers only what it
/// raised.
class Badge {
public:
    explicit Badge(BadgeKind kind) : kind_(kind) {}

    void Set(bool raised);
    explicit operator bool() const { return raised_; }

private:
    BadgeKind kind_;
    bool raised_ = false;
};

} // namespace ruvo
