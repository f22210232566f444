/*
 * Plays the game with random input and with damaged server replies, and checks that it keeps
 * running, that equal seeds end in equal saves and that heap use levels off. Each test builds its
 * own Session and drives it by a RandomPlayer, by scripted lines or by the play shortcuts. Mutated
 * serves only the test of damaged replies, which has no expectation of its own: reaching the end
 * of its rounds is the pass.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/core/Json.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "play/LocalServer.h"
#include "play/RandomPlayer.h"
#include "play/Shortcuts.h"
#include "support/Soak.h"

namespace ruvo {
namespace {

using play::Session;

constexpr const char* kWellOff = R"({"km": 50, "res": {"coin": 400000, "gem": 900}})";

class InEdition : public testing::TestWithParam<const char*> {};

TEST_P(InEdition, ARandomPlayerBreaksNothingAndCanAlwaysGetBack) {
    constexpr double kSecondsARound = 120;
    // The edition's first letter sets the runs apart: with Seed() at 1, "cafe" plays seed 1099
    // ('c' is 99) and "myket" 1109. Another edition starting with g, c or m would share its seed
    // with one of these.
    const int seed = test::Seed() * 1000 + GetParam()[0];
    Session game({.player = kWellOff,
                  .flags = {.edition = GetParam()},
                  .seed = seed,
                  .adjust = [](platform::Environment& environment) {
                      environment.settings.mail = {"127.0.0.1", 1};
                      environment.settings.ports = {0, 0};
                  }});
    play::RandomPlayer player(game, seed);
    for (int round = 0; round < test::Rounds(2); ++round) {
        player.Play(kSecondsARound);
        // An ASSERT, because a further round makes no sense once the player cannot get back to the
        // menu.
        ASSERT_TRUE(player.FindMainMenu()) << "round " << round << '\n' << Session::Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Unbreakable, InEdition, testing::Values("googleplay", "cafe", "myket"),
                         [](const auto& edition) { return edition.param; });

TEST(Unbreakable, TheSameSeedAndInputGiveTheSameSave) {
    const auto play = [](bool withPictures) {
        Session game({.player = kWellOff, .flags = {.size = "320x180"}, .seed = 7});
        game.WaitForMenu();
        play::RandomPlayer(game, 7).Play(10);
        game.Restart();
        play::EnterRace(game, GameModeType::league_race);
        game.Do("autopilot on \n wait 20");
        if (withPictures) game.Shot(game.Environment().dataFolder + "/shot.png");
        game.Do("expect \"You finished the race\" within 400 \n wait 2 \n restart");
        return platform::ReadFile(platform::DataPath(DH::SAVE_NAME)).value();
    };
    // A plain == inside EXPECT_TRUE keeps a failure from printing both saves in full. The runs
    // differ only in the picture taken midway, so taking one must leave the save untouched.
    EXPECT_TRUE(play(false) == play(true));
}

/// Numbers swing to extremes, texts and lists change their length, and now and then a value loses its type.
JsonValue Mutated(const JsonValue& value, RandomStream& random) {
    constexpr double kNumbers[] = {-1, 0, 1, 2, 99, 1000, INT32_MAX, INT32_MIN};
    // Drawn once for the value, before its kind is looked at: a list uses it to double its items,
    // an object ignores it.
    const bool changes = random.Chance(0.15f);
    if (random.Chance(0.002f)) return JsonValue::OfText("x");
    switch (value.GetKind()) {
    case JsonValue::Kind::Bool: return JsonValue::OfBool(value.AsBool() != changes);
    case JsonValue::Kind::Number:
        return changes ? JsonValue::OfNumber(kNumbers[random.Index(std::size(kNumbers))]) : value;
    case JsonValue::Kind::Text:
        return changes ? JsonValue::OfText(random.Chance(0.5f) ? "" : "<size=9999>" + std::string(300, 'W')) : value;
    default: break;
    }
    JsonValue copy(value.GetKind());
    for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (random.Chance(0.03f)) continue;
        // An object's entry named "con" is copied as it is, though the draw above may still drop
        // it.
        if (value.Is(JsonValue::Kind::Object)) {
            copy.Append(value.Keys()[i],
                        value.Keys()[i] == "con" ? value.Items()[i] : Mutated(value.Items()[i], random));
        } else {
            // When the list changes, two items can become four, and each copy is mutated by its
            // own draws.
            for (int times = changes ? 2 : 1; times > 0; --times) copy.Append(Mutated(value.Items()[i], random));
        }
    }
    return copy;
}

TEST(Unbreakable, MutatedRepliesNeverCrash) {
    Session game(
        {.player = kWellOff, .flags = {.edition = "cafe"}, .serverConfig = R"({"priceData": {"iran": {"vip": [1, 2, 3],
        "gold": {"price": [1, 2], "value": [3, 4]}, "coin": {"price": [1, 2], "value": [3, 4]}}}})"});
    RandomStream random(test::Seed());
    play::RandomPlayer player(game, test::Seed());
    const std::string request = ToJson(Pack_1{.uniqId = Session::Value("uniqId")});
    for (int round = 0; round < test::Rounds(6); ++round) {
        for (const char* method :
             {"LoadData", "Leaderboard", "FindOpponent", "Send_League_Data", "ResetLeagueSeason"}) {
            // Each round starts from the backend's answer and not from the last fake, so damage
            // does not pile up.
            const std::string genuine = game.Server().Backend().Answer(method, request, CF::GetCurTime()).body;
            game.Server().Fake(method, server::Reply{.body = Mutated(*JsonValue::Parse(genuine), random).Dump()});
        }
        game.Do("server up \n restart \n wait 4");
        player.Play(20);
    }
}

#ifndef __SANITIZE_ADDRESS__ // its allocator keeps no such count, and it reports leaks itself
TEST(Unbreakable, MemoryStaysLevelOverTripsToTheCity) {
    Session game({.player = "{}",
                  .flags = {
                      .size = "320x180",
                  }});
    const auto trips = [&game](int count) {
        for (int i = 0; i < count; ++i) {
            play::EnterFreeRide(game);
            game.Do("autopilot on \n wait 3 \n autopilot off");
            game.Shot(game.Environment().dataFolder + "/shot.png");
            LoadingScreen::ins()->SwitchMap(kMenuScene);
            game.WaitForMenu();
            game.Shot(game.Environment().dataFolder + "/shot.png");
        }
        // Adds the bytes in use in the arenas to those in mapped blocks, so memory that was freed
        // but kept by the allocator does not count. Both readings are taken back at the menu, like
        // for like.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const double warm = trips(8); // lazily made art fills its caches
    // The 12 MiB cover all the further trips together: from 200 after warming up, the second
    // reading must stay below 212.
    EXPECT_LT(trips(test::Rounds(5)), warm + 12) << "MiB";
}
#endif

} // namespace
} // namespace ruvo
