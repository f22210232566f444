/*
 * Prepares every loaded scene: Initialize resets the race flags and then branches to the menu, the
 * driving scene or the local lobby. It also holds the music source and the master volume, and
 * draws the random set-up of a race. Most managers are looked up and tested first, as not every
 * scene has them.
 */
#include "game/gameplay/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Scenes.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame_Resources.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/RIH.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/world/LightingHandler.h"
#include "game/world/LobbyManager.h"
#include "platform/Prefs.h"

namespace ruvo {

namespace {

constexpr int kMenuMusic = 0, kDrivingMusic = 1;

void ShowMenuBars(bool shown) {
    if (auto* bar = RIH::ins()) bar->Active(shown);
    if (auto* settings = SettingsHandler::ins()) settings->ButtonsControl(shown);
}

} // namespace

void GameManager::Initialize() {
    SetListenerVolume(masterVolume);
    isMenu = Scenes::Current() == 0;
    // The manager outlives its scenes, so flags left by the previous drive must be cleared before
    // anything below reads them.
    OnRace = false;
    onFreeRace = false;
    if (isMenu) return MenuScene();

    if (auto* spawner = SpawnCar::ins()) SetShown(spawner->ball, !LocalMode());
    // Local play stops at the lobby; GamePlayScene is not run from here in that mode.
    if (!LocalMode()) return GamePlayScene(false);
    if (auto* lobby = LobbyManager::ins()) lobby->Active(true);
}

void GameManager::MenuScene() {
    if (auto* ads = AdiveryHandler::ins()) ads->RewardedAdsButtonHandler();
    ShowMenuBars(true);
    if (auto* loading = LoadingScreen::ins()) loading->StartGame();
    SelectMusic(kMenuMusic);
    PlaySound();
}

void GameManager::GamePlayScene(bool isMultiplayer) {
    ShowMenuBars(false);
    SelectMusic(kDrivingMusic);
    auto* spawner = SpawnCar::ins();
    if (!spawner) return;
    if (!isMultiplayer) spawner->Spawn(CurrentCar, spawnId);

    // The exchange spends the bonus: this race gets it and the flag is cleared, so the next league
    // race starts without it.
    if (IsLeagueMode()) GP::ins()->on2Nitro = std::exchange(doubleNitro, false);
    ModeHandler::ins()->Initialize(IsFreeRide() ? 0 : leagueData.mapId);
    // A race brings its own weather.
    if (auto* lighting = LightingHandler::ins(); lighting && !OnRace) lighting->SetWeather_PausePanel(DrawWeather());

    if (auto* counters = GP_EndGame_Resources::ins()) counters->Prime();
    // The setting is a percentage, so 50 becomes 0.5; the cast comes before the division to keep
    // the fraction.
    spawner->AllCarsVolume(static_cast<float>(SettingsHandler::EngineVolume()) / 100);
    if (auto* ads = AdiveryHandler::ins()) {
        ads->RewardedAdsButtonHandler();
        ads->Banner_Hide();
    }
}

LeagueRaceData GameManager::MatchDetails() {
    LeagueRaceData race;
    race.mapId = CF::GetRandomValue(0, kRaceMapCount - 1);
    race.lap = CF::GetRandomValue(1, 2);
    race.dayTime = CF::GetRandomValue(0, 3);
    race.weather = DrawWeather();
    race.trafic = CF::GetRandomValue(0, 3);
    // The distance covers the whole race: a map of 3.5 drawn with two laps gives 7.
    race.KM = At(DH::ins()->gameData.LeagueRaceMaps_KM, race.mapId) * static_cast<float>(race.lap);
    race.bestTime = platform::Prefs::GetFloat(MapTimeKey(race.mapId));
    return race;
}

int GameManager::DrawWeather() { return CF::GetRandomValue(0, 3, {75, 85, 93}); }

std::string GameManager::MapTimeKey(int mapId) { return Format("League_Race_Time_Map_{}", mapId); }

// Changes the clip but leaves the source stopped. MenuScene calls PlaySound afterwards;
// GamePlayScene does not.
void GameManager::SelectMusic(int clip) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->clip = At(clips, clip);
}

void GameManager::StopSound() {
    if (musicSource) musicSource->Stop();
}

void GameManager::PlaySound() {
    if (musicSource) musicSource->Play();
}

void GameManager::ChangeMasterVolume(float volume) {
    // The value is kept as well as applied, because Initialize sets the listener's volume from it
    // again in each scene.
    masterVolume = volume;
    SetListenerVolume(volume);
}

} // namespace ruvo
