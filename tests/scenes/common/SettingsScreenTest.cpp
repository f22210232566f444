/*
 * Changes settings and language as a player would, by taps on the real screens, and checks that
 * each choice is applied to the game and stored. Choices go from the screen to the stored
 * preferences and on to the quality, sound and controller objects, and the tests look at both
 * ends. A restart, or the way into the drive, shows whether the stored value alone brings the
 * choice back. The language tests add the edition, which decides the languages on offer and the
 * one to start with.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/render/Quality.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SFXHandler.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "platform/Prefs.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using play::Session;
using testing::ElementsAre;

// A missing key gives -1, which no test expects, so it can't pass for a stored 0. The expected
// lists below follow the order of these keys.
std::vector<int> StoredSettings() {
    std::vector<int> values;
    for (const char* key :
         {"Controller", "ControllerType", "Graphics", "shadow", "sound", "sound_sfx", "sound_engine"}) {
        values.push_back(platform::Prefs::GetInt(key, -1));
    }
    return values;
}

// Begins by waiting for the menu, so it can also be called right after a step that restarts it.
void OpenSettings(Session& game) { game.Do("wait menu \n tap Settings \n wait 0.6"); }

TEST(SettingsScreen, ChoicesApplyAtOnceAndOutliveARestart) {
    Session game({.player = "{}"});
    OpenSettings(game);
    EXPECT_THAT(StoredSettings(), ElementsAre(0, 0, 2, 1, 50, 50, 50));
    // The default scale is 0.6: 1920 * 0.6 = 1152 and 1080 * 0.6 = 648, the same 60% that the
    // graphics page shows below. The cast cuts off the fraction, so a scale clearly below 0.6
    // would already fail.
    EXPECT_EQ(int(Quality::Get().renderScale * 1920), 1152);
    EXPECT_EQ(int(Quality::Get().renderScale * 1080), 648);

    game.Do(R"(tap SteerWheel
               tap InputGamepad
               tap SettingsGraphics
               expect 60% within 1
               tap ShadowHigh
               tap QualityLow)");
    SettingsHandler::ins()->resolutionSlider->SetValue(10);
    SettingsHandler::ins()->slider->SetValue(100);
    SettingsHandler::ins()->slider_sfx->SetValue(0);

    game.Do("restart \n wait menu");
    // Wheel 1, gamepad 1, low quality 0, high shadows 3, music 100, effects 0. The engine's volume
    // wasn't touched and keeps its 50.
    EXPECT_THAT(StoredSettings(), ElementsAre(1, 1, 0, 3, 100, 0, 50));
    EXPECT_EQ(GameManager::ins()->controller, ControllerType::wheel);
    EXPECT_EQ(Quality::Get().level, 0);
    EXPECT_EQ(Quality::Get().shadowDistance, 80);
    EXPECT_EQ(Quality::Get().renderScale, 0.85f);
    // The music's full setting of 100 is a source volume of only 0.1, while effects at 50 play at
    // 0.5, as the next test shows.
    EXPECT_EQ(GameManager::ins()->musicSource->volume, 0.1f);
    EXPECT_EQ(SFXHandler::ins()->audioSource->volume, 0);
}

TEST(SettingsScreen, EachMissingVolumeGetsItsOwnDefault) {
    // A stored 0 is a choice, not a missing value, so the music stays silent while the other two
    // volumes get 50.
    Session game({.player = R"({"prefs": {"sound": 0}})"});
    game.WaitForMenu();
    EXPECT_THAT(StoredSettings(), ElementsAre(0, 0, 2, 1, 0, 50, 50));
    EXPECT_EQ(GameManager::ins()->musicSource->volume, 0);
    EXPECT_EQ(SFXHandler::ins()->audioSource->volume, 0.5f);
}

TEST(SettingsScreen, WithoutStoredSettingsTheDriveHasTheirDefaults) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    // Deleted only once the menu is up, because reaching the menu stores the defaults. The drive
    // then has to fall back on its own: shadow shown, engine at 0.5.
    for (const char* key : {"sound_engine", "shadow"}) platform::Prefs::DeleteKey(key);
    play::EnterFreeRide(game);
    EXPECT_TRUE(IsShown(SpawnCar::ins()->GetPlayerData()->shadowProjector));
    EXPECT_EQ(SpawnCar::PlayerController()->maxEngineSoundVolume, 0.5f);
}

TEST(SettingsScreen, WhileDrivingItReachesTheCar) {
    Session game({.player = R"({"prefs": {"Controller": 2}})"});
    game.WaitForMenu();
    play::EnterFreeRide(game);
    const auto shadowShows = [] { return IsShown(SpawnCar::ins()->GetPlayerData()->shadowProjector); };
    EXPECT_TRUE(shadowShows());
    game.Do("key Escape \n wait 0.6 \n tap PauseSettings \n wait 0.6 \n absent ACCOUNT");
    game.Do("tap SettingsGraphics \n wait 0.4 \n tap ShadowOff");
    EXPECT_FALSE(shadowShows());

    // While onFly is set, a tap on the wheel must not take the buttons away. Once it is cleared,
    // FlyToCarController brings back the gyro, not the wheel tapped in the meantime.
    SpawnCar::ins()->onFly = true;
    game.Do("tap SettingsControls \n wait 0.4 \n tap SteerWheel");
    EXPECT_EQ(GameManager::ins()->controller, ControllerType::buttons);
    SpawnCar::ins()->onFly = false;
    SettingsHandler::ins()->FlyToCarController();
    EXPECT_EQ(GameManager::ins()->controller, ControllerType::gyro);
}

TEST(Language, EachEditionStartsInItsOwn) {
    // The first entry names the tuple type, which the braced ones then take on. An edition with
    // one language still has a dropdown, with a single option.
    for (auto [edition, title, options] :
         {std::tuple("googleplay", "SETTINGS", 1u), {"cafe", "تنظیمات", 2u}, {"myket", "تنظیمات", 2u}}) {
        Session game({.player = "{}", .flags = {.edition = edition}});
        OpenSettings(game);
        game.Expect(title);
        EXPECT_EQ(LH::ins()->changeLanguageDropDown->Options().size(), options);
    }
}

TEST(Language, AChangeAsksFirstThenRestartsTheMenuAndHoldsWhileDriving) {
    // The question appears in the language being left, the title in the one chosen.
    const struct {
        int from, to;
        const char *question, *title;
    } changes[] = {{LH::kEnglish, LH::kPersian, "Are you sure you want to change language settings?", "تنظیمات"},
                   {LH::kPersian, LH::kEnglish, "آیا از تغییر زبان بازی مطمئن هستید ؟", "SETTINGS"}};
    for (const auto& change : changes) {
        Session game(
            {.player = Format(R"({{"prefs": {{"Language": {}}}}})", change.from), .flags = {.edition = "cafe"}});
        OpenSettings(game);
        // Run twice, first to cancel and then to confirm. The option's number is the language's
        // own value, so the dropdown's order must match those constants.
        const std::string pick = Format(
            "tap LanguageList \n wait 0.4 \n tap LanguageListOption{} \n"
            "expect \"{}\" within 1 \n wait 0.5",
            change.to, change.question);
        game.Do(pick);
        game.Do(Format("tap ConfirmCancel \n absent \"{}\" within 1", change.question));
        // Cancelling must put the dropdown back too, not just keep the language, or the list would
        // show a choice that doesn't hold.
        EXPECT_EQ(LH::ins()->changeLanguageDropDown->Value(), change.from);
        EXPECT_EQ(LH::IsFa(), change.from == LH::kPersian);

        game.Do(pick);
        // The short wait lets the restart begin; without it, the wait for the menu in OpenSettings
        // could be met by the old one.
        game.Do("tap ConfirmOk \n wait 0.1");
        OpenSettings(game);
        game.Expect(change.title);
        EXPECT_EQ(LH::IsFa(), change.to == LH::kPersian);
        play::EnterFreeRide(game);
        game.Do(Format("key Escape \n expect {} within 1", change.title));
    }
}

TEST(Language, ANewPlayerOfATwoLanguageEditionChoosesOnceBeforeTheTutorial) {
    for (const auto& [choice, persian] : {std::pair("ChoosePersian", true), {"ChooseEnglish", false}}) {
        // No player is given, so this is a first start. After the one choice the game must reach
        // the driving scene without another tap.
        Session game({.flags = {.edition = "cafe"}});
        game.Do("expect ادامه within 8 \n wait 2");
        game.Tap(choice);
        game.Tap("LanguageConfirm");
        EXPECT_TRUE(game.WaitUntil([] { return CF::SceneIndex(kDrivingScene); }, 10)) << Session::Describe();
        EXPECT_EQ(LH::IsFa(), persian);
    }
}

TEST(Language, ThePanelOfBothStoresItsChoice) {
    // This edition starts in Persian, so the English title at the end can only come from the
    // choice made here.
    Session game({.player = "{}", .flags = {.edition = "myket"}});
    OpenSettings(game);
    game.Do("tap SettingsAbout \n tap OpenLanguageChoice \n wait 0.5 \n tap ChooseEnglish \n tap LanguageConfirm");
    OpenSettings(game);
    game.Expect("SETTINGS");
}

} // namespace
} // namespace ruvo
