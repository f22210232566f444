#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Manager.h"
#include "game/gameplay/GameModeType.h"
#include "game/gameplay/LeagueRaceData.h"

namespace ruvo {

class AudioSource;

/// What the player chose in the menu, carried into the driving scene and back. Lasts the whole run, and starts every
/// scene.
class GameManager : public Manager<GameManager> {
public:
    GameModeType mode = GameModeType::freeRide_offline;
    ControllerType controller = ControllerType::buttons;
    LeagueRaceData leagueData;
    float masterVolume = 1;
    float engineVolume = 0.5f; ///< the least volume of an engine
    Ref<AudioSource> musicSource;
    std::vector<ClipPtr> clips;  ///< menu music, driving music
    bool OnRace = false;         ///< a mission or race runs
    int League_points_temp = 0;  ///< the stake of the running league race
    int League_MyLeague = 0;     ///< 0..13
    int League_CurrentClass = 0; ///< the car class that this league asks for, 0..4
    std::vector<std::string> opponentsName;
    std::vector<int> opponentsCars;
    std::vector<int> opponentsCarsColor;
    bool onLeagueMode = false; ///< set by a league race, until the next free ride
    bool onVersusMode = false;
    bool onFreeRace = false;
    int spawnId = 0;
    bool doubleNitro = false; ///< for the next league race
    int betId = 0;
    bool isCop = false; ///< the offline free ride has police
    bool isMenu = true;
    int CurrentCar = 0;

    void SetMode(GameModeType newMode) { mode = newMode; }
    void SetLeagueRaceData(const LeagueRaceData& data) { leagueData = data; }
    void SetController(ControllerType type) { controller = type; }

    // All of these are false without a game manager.
    static bool IsFreeOffline() { return InMode(GameModeType::freeRide_offline); }
    static bool IsFreeOnline() { return InMode(GameModeType::freeRide_online); }
    static bool IsFreeRide() { return IsFreeOffline() || IsFreeOnline(); }
    static bool IsLeagueMode() { return InMode(GameModeType::league_race); }
    static bool IsVersusMode() { return InMode(GameModeType::versus_race); }
    static bool LocalMode() { return InMode(GameModeType::local); }
    static bool IsTutorial() { return InMode(GameModeType::tutorial); }
    /// The modes that need the server.
    static bool OnlineMode() { return IsFreeOnline() || IsLeagueMode() || IsVersusMode(); }
    static bool OfflineMode() { return IsFreeOffline(); }
    static bool IsMenu() { return ins() && ins()->isMenu; }
    static bool IsPoliceRide() { return IsFreeOffline() && ins()->isCop; }

    /// After every scene load.
    void Initialize();
    /// Starts the driving scene; in local play the player's car exists already.
    void GamePlayScene(bool isMultiplayer);

    /// A new random race set-up.
    static LeagueRaceData MatchDetails();
    /// 0..3, mostly sunny.
    static int DrawWeather();
    /// The preference that keeps a track's best lap.
    static std::string MapTimeKey(int mapId);

    void StopSound();
    void PlaySound();
    void ChangeMasterVolume(float volume);

    // The strength of computer-driven cars. A star is a grade 0..5; a difficulty factor divides speed and torque, and
    // the star percent is added on top.
    static float League_Dificculty_Percent();
    static float FreeRide_Dificculty_Percent(int star);
    static float GetStarPercent(int star);
    static int GetAiStar();
    static int GetExactStar();

private:
    static bool InMode(GameModeType wanted) { return ins() && ins()->mode == wanted; }
    void MenuScene();
    void SelectMusic(int clip);
};

} // namespace ruvo
