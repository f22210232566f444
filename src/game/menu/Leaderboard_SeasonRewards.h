#pragma once

#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class Leaderboard_SR_Items;

/// The season's track of rewards, which open at fixed league points.
class Leaderboard_SeasonRewards : public Manager<Leaderboard_SeasonRewards> {
public:
    /// The points at which the bar is full.
    static constexpr int kFullBar = 8000;

    Ref<Object> panel;
    Ref<ui::Image> pointsFill;
    Ref<ui::Text> down_leagueTxt, down_pointsTxt, timerTxt;
    std::vector<Ref<Leaderboard_SR_Items>> rewards;
    /// One threshold label for each reward.
    std::vector<Ref<ui::Text>> numbersColor;
    /// Seconds to the season's end.
    double timer = 0;

    /// From the server's reply; `t` is the stamp of the season's end. The claims are read from the server data.
    void Initialize(int season, double t, const std::string& league, int points);
    void Active(bool shown);

    void OnFrame() override;

private:
    void RedrawRewards();
    void Display(double t, const std::string& league, int points);
};

} // namespace ruvo
