#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// One ranked row of the leaderboard.
class Leaderboard_Item : public Component {
public:
    Ref<ui::Text> rankTxt, nameTxt, pointsTxt, rewardTxt;
    /// The row's background, and the medal behind its rank.
    Ref<ui::Image> bg_icon, icon;
    Ref<Object> rewardPanel, rewardIcon;
    Color baseColor;

    /// `pos` counts from 0.
    void Set(const std::string& rank, const std::string& name, const std::string& points, int pos, bool isPlayer);

    /// The background of a row in any ranked list: yellow for the player's own.
    static Color RowColor(Color base, bool isPlayer);

private:
    void ShowPrize(int pos);
};

} // namespace ruvo
