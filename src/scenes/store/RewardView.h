#pragma once

#include "game/store/Reward.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {

/// How a reward is shown anywhere in the game.
struct RewardView {
    ui::Sprite picture;
    /// "5,000", "5h", "Golden".
    kit::Words amount;
    /// "Coins", "VIP", "Car Chest".
    kit::Words kind;
    Color hue;
};

RewardView ViewOf(const Reward& reward);
/// Of a chest of tier 0 to 3.
Color ChestHue(int tier);

/// Its picture on a glow, over its amount and kind, filling the place.
Object& AddReward(Object& parent, const Place& place, const RewardView& view, float textSize = 38);
/// A green tick over the dimmed tile: the reward has been taken. Hidden at first; presses go through.
Object& AddClaimedMark(Object& tile);
/// A picture on a round light of that colour.
ui::Image& AddLitPicture(Object& parent, ui::Sprite picture, const Place& place, Color light = kWhite);
/// Slowly turning rays.
ui::Image& AddRays(Object& parent, const Place& place, Color color);

} // namespace ruvo::scenes
