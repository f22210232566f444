#pragma once

#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Shows the player's standing in the league, and derives the league and its car class from the points.
class LeagueHandler : public Manager<LeagueHandler> {
public:
    static constexpr int maxLeague = 13;

    Ref<Object> PromotePanel;
    Ref<ui::Text> nameTxt, t_leagueTxt, t_pointsTxt, t_classTxt, pointsTxt, racesTxt, promoteTxt;
    std::vector<Ref<ui::Text>> wins; ///< by place
    int points = 0;
    int myLeague = 0;       ///< 0..13
    int carClassNeeded = 0; ///< 0..4

    void Initialize();
    void InitializeLeagueId();
    std::string LeagueName() const;
    void SetName(const std::string& name);

private:
    void ChangeLeagueAlert();
};

} // namespace ruvo
