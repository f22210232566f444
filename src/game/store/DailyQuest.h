#pragma once

#include "engine/core/JsonFields.h"
#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// The ids of the quests that the store itself counts or draws in a way of their own.
enum StoreQuest { kSpinQuest = 2, kDistanceQuest = 5, kOpenChestQuest = 17 };

enum class RewardType { coin, gem };
RUVO_ENUM_NAMES(RewardType, coin, gem)

/// The row of one daily quest.
class DailyQuest_Item : public Component {
public:
    RewardType type = RewardType::coin;
    /// The target.
    int maxFil = 1;
    int reward = 0;
    int xp = 0;
    Ref<ui::Button> claimButton;
    Ref<ui::Image> fillImg, resIcon;
    Ref<ui::Text> fillTxt, rewardTxt, xpText;
    /// By `RewardType`.
    std::vector<ui::Sprite> resSprites;
    int id = 0;
    Badge alerted{BadgeKind::DailyQuest};

    void Initialize(double fill, bool claimed, int questId);
    void OnPointerClick();

private:
    void Claim();
};

/// The eighteen daily quests.
class DailyQuest : public Manager<DailyQuest> {
public:
    Ref<Object> panel;
    /// By quest id.
    RefList<DailyQuest_Item> lists;
    Ref<ui::Text> timerTxt;
    double timer = 0;

    /// Draws every row, or starts a new day when no time is left.
    void Initialize(double remaining);
    /// Draws one row.
    void Initialize(int id);

    void OnFrame() override;
};

} // namespace ruvo
