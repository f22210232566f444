#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

struct LeagueRaceData;

/// The league's match-making: a staged search that takes fuel and the stake, and then draws four opponents.
class League_MatchHandler : public Manager<League_MatchHandler> {
public:
    static constexpr int kOpponents = 4;

    Ref<Object> panel;
    ObjectList racersObj; ///< slot 0 is the player
    std::vector<Ref<ui::Text>> names;
    std::vector<Ref<ui::Image>> avatars;
    std::vector<ui::Sprite> avatarsSprites;
    Ref<ui::Text> statusTxt, startRaceTxt, findingTxt;
    Ref<Animator> findingPanelAnim, startRaceButtonAnim;
    std::vector<Ref<ui::Text>> FindPanel_Txts; ///< laps, length, time of day, weather, traffic, best time
    std::vector<Ref<ui::Image>> carAvatar, carColorAvatar;
    Ref<Object> doubleNitroObject;
    std::vector<ui::Sprite> carColorSprites; ///< by model; white, to take the racer's paint
    std::function<bool(int model)> canPlay;  ///< this edition has the model
    bool onFinding = false;
    bool isReset = true; ///< a running search may be cancelled

    /// The start button: starts or cancels a search.
    void FindOpponents();
    void ResetData();
    void SetPlayerAvatar(int avatar);
    void SetPlayerName(const std::string& name);
    void DoubleNitroVideo();
    void InitieVideoButtons(bool /*videoAvailable*/) {}

    void OnStart() override;

private:
    void BeginSearch();
    void Cancel();
    Routine InitializePlayers();
    void ShowRaceSetUp(const LeagueRaceData& race);
    void ShowCar(int slot, int model, int color);
    void SendStake();
    void CheckTheConnection();
    Routine FindOpponentsCar();
    Routine InitializePlayers_Handler();
    Routine ResetAllData();

    /// Wraps a completion so that it does nothing once this search is over.
    template <class Completion>
    auto WhileSearching(Completion completion) {
        return WhileAlive([this, search = search_, completion](auto&&... args) {
            if (search == search_) completion(args...);
        });
    }

    int search_ = 0; ///< counts the searches that have ended
};

} // namespace ruvo
