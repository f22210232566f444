#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/gameplay/RaceData.h"

namespace ruvo {

class GP_Modes;
class Kovra_Camera;

/// The gameplay controller: shows a marker's mission card, sets the mission up, runs its countdown and clock, and
/// settles it when its rule reports the result.
class GP : public Manager<GP> {
public:
    enum CardLine {
        kCardRacers,
        kCardLaps,
        kCardDistance,
        kCardTime,
        kCardSpeed,
        kCardDayTime,
        kCardWeather,
        kCardTraffic,
        kCardPoints,
        kCardLineCount
    };
    enum HudLine {
        kHudPlace,
        kHudTargetSpeed,
        kHudSpeed,
        kHudDamage,
        kHudReward,
        kHudClock,
        kHudLap,
        kHudTargetPoints,
        kHudPoints,
        kHudLineCount
    };
    /// For `DisableAllModes`: switches every entry on.
    static constexpr int kAllModes = 99999999;

    Ref<GP_Modes> raceHandler;
    RaceData* raceData = nullptr; ///< the marker's own record; both end with the scene
    bool isSurrendered = false;
    bool isRestart = false;
    int offeredCoin = 0; ///< the price of the mission as offered, which a freight's clock wears down
    int SP_playerScore = 0, SP_opponentScore = 0;
    bool onRace = false; ///< a mission is started and not ended; write it with `SetOnRace`
    bool needPanel = false;
    bool OnSuccess = false;
    bool OnCountDown = false; ///< clocks, race progress and computer drivers wait
    float Time = 0;           ///< seconds left, or seconds raced
    float lapTime = 0;        ///< seconds since the start line
    bool on2Nitro = false;
    float currentDamage = 0; ///< what is left of the budget

    // The mission card
    Ref<Object> missionPanel;
    Ref<Animator> missionPanelAnim;
    Ref<ui::Text> titleTxt, descriptionTxt;
    ObjectList missionIcons; ///< by type
    ObjectList missionDetails;
    std::vector<Ref<ui::Text>> missionTxts;
    Ref<Object> reward_coin, reward_gem, videoButton;
    Ref<ui::Text> reward_coinTxt, reward_gemTxt;

    // While driving
    Ref<Object> startRacePanel;
    Ref<ui::Text> countDownTxt;
    ObjectList onRaceDetails;
    std::vector<Ref<ui::Text>> onRaceTxts;
    Ref<Animator> timerAnim;
    ObjectList allModes; ///< by `modesId`; only the running mission's entry stays active
    ObjectList ParkingsWP;
    Ref<Object> soccerPanel, soccerWalls, ballUi;
    Ref<ui::Text> SP_playerScoreTxt, SP_opponentScoreTxt, SP_soccerTimer;
    Ref<Kovra_Camera> cam;
    Ref<Animator> animCam;
    Ref<Object> mainCam;

    // Starting

    /// Shows the marker's card, or starts its mission at once. Does nothing while a mission runs.
    void Initialize(RaceData& data, GP_Modes& marker, bool withCard);
    void SetPanel(bool shown);
    /// The card's start button.
    void Do();
    /// The card's video button: double nitro for a watched video.
    void Do_Video();
    void InitieButtons(bool videoAvailable);
    /// Sets the started mission up and begins its countdown.
    void DoStuff();
    void CancelCountDown();
    void InitializeRacePosition();
    /// The first-time hint of this kind of mission.
    void Tutorial();

    // Ending

    /// For the rules, after they have set `OnSuccess`.
    void ResetData();
    /// Ends the running mission as a surrender.
    void ForceFailed();
    void RestartMatch();
    void RestartTutorialMatch();
    void ContinueGame();

    // What the rules show

    void LapTxtHandler(int lap);
    void AddTime();
    void AddSpeed(int speed);
    void ReachedSpeed(int speed);
    void ReachedPoints(int points);
    void SoccerPoints(bool team_1);
    void SetDamageTxt(float damage);
    /// At each pass of the start line; `lapCompleted` is false for the first.
    void SetMapTime(bool lapCompleted);

    // Queries. The static ones are false where there is no controller, as in the menu.

    void SetOnRace(bool running);
    GP_Type GpType() const { return raceData ? raceData->type : GP_Type::race; }
    Kovra_AIWaypointsContainer* GetContainer() { return raceData ? raceData->WP() : nullptr; }
    /// The hour of a time-of-day id.
    static float GetDayTime(int dayTime);
    /// What a place earns of a prize: all, half or nothing.
    static int LeagueResource(int place, int prize);
    static std::string LapsText(int laps);
    static std::string DistanceText(float km);

    static bool MissionRunning() { return ins() && ins()->onRace; }
    static bool CountingDown() { return ins() && ins()->OnCountDown; }
    static bool GetNX2() { return MissionRunning() && ins()->on2Nitro; }
    static bool OnRaceMode() { return Running(GP_Type::race); }
    static bool OnFreight() { return Running(GP_Type::freight); }
    static bool OnMultyPoint() { return Running(GP_Type::multyPoints); }
    static bool OnSpeed() { return Running(GP_Type::speed); }
    static bool OnNoDamage() { return Running(GP_Type::noDamage); }
    static bool OnMultySpeed() { return Running(GP_Type::multySpeed); }
    static bool OnSurvival() { return Running(GP_Type::survival); }
    static bool OnExplosion() { return Running(GP_Type::explosion); }
    static bool OnSoccer() { return Running(GP_Type::soccer); }
    static bool OnPark() { return Running(GP_Type::park); }
    /// The missions whose opponents are police chasers.
    static bool OnCops() { return OnSurvival() || OnFreight() || OnNoDamage(); }

    // The world during a mission

    void DisableAllModes(int except);
    void Park_WPs(int index) { ShowOnly(ParkingsWP, index); }
    void InitializeCpsArrows(bool shown);
    static void IgnoreCollision(bool ignore);
    static void IgnoreAssetCollision(bool ignore);

    void OnDestroy() override;

private:
    static bool Running(GP_Type type) { return MissionRunning() && ins()->GpType() == type; }

    void FillCard();
    void SetCardLine(CardLine line, bool shown, const std::string& text);
    void ShowHudLine(HudLine line, const std::string& text);
    void SetHudText(HudLine line, const std::string& text);
    void ShowSoccerScore();
    void ShowSoccer(bool shown);
    int DamageBudget() const;

    void SetUpMission();
    void SetUpRace();
    void PrepareStart();
    void PlacePlayerAt(const Object* start);
    void RestartTraffic();
    void ShowIntroCamera(bool shown);
    Routine Do_CountDown();
    Routine Timer(bool needCoin);
    Routine NegativeTimer();
    void TimeUp();

    void ClearScene();
    bool SettleTutorial();
    void Settle(bool surrendered);
    void ReturnToFreeRide();

    RoutineHandle countDown_, clock_;
};

} // namespace ruvo
