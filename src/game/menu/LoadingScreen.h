#pragma once

#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The full-screen loading panel. It gates the start of the game, and covers scene switches and race starts. It lasts
/// the run.
class LoadingScreen : public Manager<LoadingScreen> {
public:
    /// The start-up gate has still to run.
    bool firstTime = true;
    /// The start-up gate has not finished.
    bool onLoading = true;
    Ref<Object> panel;
    Ref<ui::Text> statusTxt, tipsTxt;
    Ref<ui::Image> bg, fill;
    std::vector<ui::Sprite> sprites;
    std::vector<std::string> en_tips, fa_tips;

    /// False also when there is no loading screen.
    static bool OnLoading() { return ins() && ins()->onLoading; }

    void StartGame();
    /// `mapId` is the scene's index: 0 the menu, 1 the driving scene.
    void SwitchMap(int mapId);
    void StartRace(std::function<void(bool)> completion);
    /// Loads the menu at once, and has the start-up gate run again.
    void ResetGame();

    void GetTips();
    std::string Tips() const;
    void ReqBanner();
    void DestroyBanner();

private:
    Routine Gate();
    Routine Switch(int mapId);
    Routine RaceStart(std::function<void(bool)> completion);
    Routine FillStage(std::string status, float limit);
    Routine FillUp();
    void Open();
    void Close();
    void ShowProgress(float amount);
    void RouteTutorial();

    float fillValue_ = 0;
};

} // namespace ruvo
