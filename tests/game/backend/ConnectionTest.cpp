/*
 * Plays whole game sessions against a local server and checks what the client shows, stores and
 * sends when that server is down, slow, wrong, or answers with gifts, notices and prices. A test
 * builds a Session from a player document, flags and server configuration, steers it with script
 * lines through Do, and changes the server's side with calls such as Fake, Delay and SetDown.
 * Results are read from the screen, from the CheckConnection and DH singletons, and from the
 * request bodies the server keeps. Clearing gotData makes the client ask for LoadData again, so a
 * test installs its new fake or delay before it clears the flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/backend/CheckConnection.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "platform/Desktop.h"
#include "platform/Network.h"
#include "play/LocalServer.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

using play::Session;

constexpr const char* kVeteran = R"({"km": 50})"; // every mode is unlocked

// Reads the flag afresh on every call, so it can be handed by name to WaitUntil as well as stand
// in a plain expectation.
bool Online() { return CheckConnection::ins()->IsOnline(); }

// The same tap has three outcomes here: the maintenance text while only the server is down, the
// connection text once the network is gone as well, and the draw itself when both are back. The
// waits of just over five seconds give the client time to notice each change before the next tap.
TEST(Connection, ScreensSayWhyTheyWaitAndOpenWhenTheServerComesBack) {
    Session game({.player = "{}"});
    game.Server().SetDown(true);
    game.Do(R"(
        wait menu
        tap WeeklyDraw
        expect "The server is under maintenance, thank you for your patience"
        wait 0.5
        tap MessageClose)");
    platform::OverrideReachability(false);
    game.Do(R"(
        wait 5.1
        tap WeeklyDraw
        expect "Internet connection is not established"
        wait 0.5
        tap MessageClose)");
    // An empty optional lifts the override instead of forcing a value. The script still has to
    // bring the server up, since it has been down from the first step.
    platform::OverrideReachability(std::nullopt);
    game.Do(R"(
        server up
        wait 5.2
        tap WeeklyDraw
        expect "NEXT DRAW IN" within 1)");
}

TEST(Connection, APlayerMadeOfflineGetsAnAccountInTwoCyclesAndKeepsIt) {
    // The folder and the id stand outside the inner block so that they outlive the first session.
    // The second one then starts from what the first has saved.
    platform::TemporaryFolder folder;
    std::string id;
    {
        Session game({.flags = {.dataDir = folder.Path()}});
        game.Server().SetDown(true);
        game.Wait(1);
        ASSERT_TRUE(DH::ins()->playerData.accountCreated);
        DH::ins()->SetTutorial();
        // The preferences file is deleted as part of the restart, so the session that goes on to
        // get an account has to manage without it.
        game.Restart([&] { std::remove((folder.Path() + "/preferences.json").c_str()); });
        game.Server().SetDown(false);
        game.Wait(1);
        id = Session::Value("uniqId");
        EXPECT_EQ(id.size(), 10u);
        // One second after the server returns, the account has its id but the game is not online
        // yet. That takes another cycle, for which the next line allows five seconds.
        EXPECT_FALSE(Online());
        EXPECT_TRUE(game.WaitUntil(Online, 5));
    }
    Session again({.flags = {.dataDir = folder.Path()}});
    EXPECT_TRUE(again.WaitUntil(Online, 1));
    EXPECT_EQ(DH::ins()->serverData.uniqId, id);
}

TEST(Connection, LosingItClosesTheLeaguePanel) {
    Session game({.player = kVeteran});
    game.Do(R"(
        wait menu
        tap Play
        wait 1
        tap ModeLeague
        wait 3)");
    // Without this check the last expectation could pass merely because the panel had never
    // opened.
    ASSERT_TRUE(game.CanTap("LeagueStart"));
    game.Do(R"(
        server down
        expect "Please do not minimize or exit the game" within 6
        wait 2
        tap MessageClose
        wait 12
        absent "Please do not minimize")");
    EXPECT_FALSE(game.CanTap("LeagueStart"));
}

TEST(Connection, MinimisingEndsAnOnlineRaceButNotAnOfflineRide) {
    Session game({.player = kVeteran});
    play::EnterRace(game, GameModeType::league_race);
    // Only the server's copy of the account is changed, and only while the race is on. The client
    // can learn of the 123 points solely by loading again after it has been sent back to the menu,
    // which the check on leagueData.points relies on.
    game.Server().Backend().Edit(Session::Value("uniqId"),
                                 [](server::Account& account) { account.sd.leagueData.points = 123; });
    game.Do(R"(
        window minimise
        window restore
        expect "Please do not minimize or exit the game" within 1
        wait 8)");
    // Eight seconds after the message the race scene must still be there, and the menu has to
    // follow within another eight.
    EXPECT_TRUE(CF::SceneIndex(kDrivingScene));
    ASSERT_TRUE(game.WaitUntil([] { return CF::SceneIndex(kMenuScene); }, 8));
    EXPECT_TRUE(CheckConnection::ins()->Connecting());
    game.WaitForMenu();
    EXPECT_EQ(DH::ins()->serverData.leagueData.points, 123);

    // The offline counterpart waits fifteen seconds, close to the sixteen at most that the race
    // was given to end, so a ride that was ended in the same way would show.
    play::EnterFreeRide(game);
    game.Do("window minimise \n window restore \n wait 15 \n absent \"Please do not minimize\"");
    EXPECT_TRUE(CF::SceneIndex(kDrivingScene));
}

// One product carries two lists and so tests two rules. The six values are enough and appear as
// 4242 where the edition applies, while the single price of 7777 is too short a list and is
// refused in all three editions.
TEST(Connection, ServerPricesReachOnlyThePersianEditions) {
    for (const auto& [edition, applies] : {std::pair{"cafe", true}, {"myket", true}, {"googleplay", false}}) {
        Session game({.player = "{}",
                      .flags = {.edition = edition},
                      .serverConfig =
                          R"({"priceData": {"iran": {"gold": {"price": [7777], "value": [4242, 2, 3, 4, 5, 6]}}}})"});
        game.Do("wait menu \n tap Shop \n wait 1 \n tap GoldTab \n wait 1");
        // The comparison works both ways: for the last edition applies is false, and the line then
        // fails if the server's number does appear. The number may be drawn with or without a
        // thousands separator.
        EXPECT_EQ(Session::Sees("4242") || Session::Sees("4,242"), applies) << edition;
        EXPECT_NE(DH::ins()->gameData.gemCost[0], 7777) << "a list that is too short is not taken";
    }
}

TEST(Connection, ABrokenOrSilentServerChangesNothing) {
    Session game({.player = "{}"});
    game.Server().Fake("LoadData", server::Reply{server::Reply::kServerError});
    game.WaitForMenu();
    // Taken after a load that has already failed, so it records the state the player has without
    // any help from the server.
    const std::string before = Session::Value("res") + Session::Value("cars");
    // The bodies are nothing at all, JSON cut off inside a string, a flag of the wrong type, a
    // flag without the rest, an array instead of an object, and a gift whose coin is text. Neither
    // flag may rise for any of them.
    for (const char* body : {"", R"({"con": true, "sd": {"uniqId": "1)", R"({"con": "yes"})", R"({"con": true})", "[]",
                             R"({"con": true, "host": {}, "sd": {"gift": {"value": 1, "coin": "many"}}})"}) {
        game.Server().Fake("LoadData", server::Reply{.body = body});
        game.Wait(5.5);
        EXPECT_FALSE(Online() || CheckConnection::ins()->gotData) << body;
    }
    EXPECT_EQ(Session::Value("res") + Session::Value("cars"), before);

    game.Server().Fake("LoadData", std::nullopt);
    ASSERT_TRUE(game.WaitUntil(Online, 6));
    ASSERT_FALSE(CheckConnection::ins()->IsHttpError());
    game.Server().Delay("", 1000);
    // The delay lies far beyond the 21 seconds allowed here, so going offline can only come from
    // the client giving up, not from a late reply.
    EXPECT_TRUE(game.WaitUntil([] { return !Online(); }, 21)) << "a silent probe is given up";
    EXPECT_TRUE(CheckConnection::ins()->IsHttpError());
}

TEST(Connection, TheOneShotCheckGoesOfflineOnlyOnAFailedRequest) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    ASSERT_TRUE(game.WaitUntil(Online, 6));
    // The transport reports an error status and a reply without a body alike; a body that holds no usable
    // configuration is the caller's to judge, and leaves the online flag as it was.
    const struct {
        server::Reply reply;
        bool online;
    } cases[] = {{{server::Reply::kServerError}, false},
                 {{.body = ""}, false},
                 {{.body = "{}"}, true},
                 {{.body = R"({"con": false})"}, true},
                 {{.body = "null"}, true}};
    // Each round first puts the flags back to not loaded and online, so whatever Online says
    // afterwards is the effect of that one reply. The error status turns it to false, while a body
    // of {} leaves it true.
    for (const auto& [reply, online] : cases) {
        game.Server().Fake("LoadData", reply);
        CheckConnection::ins()->gotData = false;
        CheckConnection::ins()->isConnected = true;
        // Being empty means that the callback has not run yet, which a plain pair could not tell
        // from an answer of two false values.
        std::optional<std::pair<bool, bool>> answer;
        CheckConnection::ins()->FastCheckInternet(
            [&answer](bool ready, bool reachable) {
                answer = {ready, reachable};
            },
            false);
        ASSERT_TRUE(game.WaitUntil([&answer] { return answer.has_value(); }, 2)) << reply.body;
        // The answer is the same in all five cases, so only the online flag tells a failed request
        // from a useless body.
        EXPECT_EQ(*answer, std::make_pair(false, true)) << reply.body;
        EXPECT_EQ(Online(), online) << reply.body;
    }
}

TEST(Connection, ASlowServerGrantsAGiftOnce) {
    Session game({.player = R"({"account": {"gift": {"value": 1, "coin": 500, "gem": 5}}})"});
    game.Server().Delay("LoadData", 12);
    // The gift's gem is announced as Gold and its coin as Cash. It names no VIP, so that message
    // must stay away.
    game.Do(R"(
        expect "There is 5 Gold as a gift for you! Congratulation driver" within 14
        expect "There is 500 Cash as a gift  for you!"
        absent "Month VIP"
        wait 12)");
    EXPECT_GE(game.Server().Bodies("LoadData").size(), 3u);
    game.Server().Delay("LoadData", 0);
    // With the delay gone and the game restarted, the totals show whether the gift was added once.
    // A second grant would leave 31000 coins and 20 gems.
    game.Do(R"(
        restart
        wait menu
        absent "as a gift"
        value res.coin 30500
        value res.gem 15)");
}

TEST(Connection, AReplyForTheAccountBeforeASignInIsDropped) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    // The second account is created straight at the backend, without the client, so the running
    // game knows nothing of it until its id is put into playerData.
    Pack_2 create{.overAccount = true};
    create.sd.deviceId = CF::GetDeviceId(); // as a sign-in leaves it
    const server::Reply made = game.Server().Backend().Answer("SendData", ToJson(create), CF::GetCurTime());
    const std::string other = FromJson<Response_Pack_2>(made.body).value().sd.value().uniqId;

    game.Server().Delay("LoadData", 3);
    // The count is taken before gotData is cleared, and the id is changed only after one more
    // request has gone out. The reply then on its way therefore belongs to the old account.
    const std::size_t asked = game.Server().Bodies("LoadData").size();
    CheckConnection::ins()->gotData = false;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Server().Bodies("LoadData").size() > asked; }, 6));
    DH::ins()->playerData.uniqId = other; // as a sign-in does while the reply is on its way
    // This wait is meant to run out. Its four seconds cover the delay of three, so the old reply
    // has had time to arrive without taking the game offline.
    EXPECT_FALSE(game.WaitUntil([] { return !Online(); }, 4)) << "the old account's reply says nothing of this one";
    ASSERT_TRUE(game.WaitUntil([] { return CheckConnection::ins()->gotData; }, 10));
    EXPECT_EQ(DH::ins()->serverData.uniqId, other);
}

// This gift has neither vip nor vip_l, so the status can only come from its productId.
TEST(Connection, AVipProductAsAGiftIsGranted) {
    Session game({.player = R"({"account": {"gift": {"value": 1, "productId": "vip_2"}}})"});
    game.WaitForMenu();
    EXPECT_TRUE(DH::ins()->GetVip());
}

TEST(Connection, OddGiftsAndWinnersAreTakenInStride) {
    // The list starts with one entry because each later one brings its own leading comma. With the
    // 40 from the loop it holds 41 winners.
    std::string winners = R"({"real_name": "Short", "number": "12345"})";
    for (int i = 0; i < 40; ++i) winners += R"(, {"real_name": "Many", "number": "09123456789"})";
    Session game({.player = Format(R"({{"account": {{"gift": {{"value": 1, "vip": {}, "vip_l": 9}}}}}})",
                                   GameData::Load().vipChecker[0]),
                  .serverConfig = Format(R"({{"winnerData": {{"weekly_gift": {{"list": [{}]}}}}}})", winners)});
    game.Do(
        "wait menu \n expect \"There is 14 Month VIP\" \n wait 1 \n tap MessageClose \n tap ConfirmOk \n tap GiftOk");
    EXPECT_TRUE(DH::ins()->GetVip());
    // Both numbers keep their first four digits. The five-digit one then shows a single star,
    // while the eleven-digit one hides three digits and keeps the last four.
    game.Do("tap WeeklyDraw \n wait 1 \n expect 1234* \n expect 0912***6789");
}

TEST(Connection, NoticesFollowTheServer) {
    const auto notices = [](const std::string& listed, bool maintenance) {
        // Format reads doubled braces as single ones, so only the lone {} pairs take the listed
        // version and the maintenance flag. Listing the game's own version keeps the update notice
        // away; listing just 0.1 brings it up.
        return Format(R"({{"con": true, "host": {{}}, "sd": {{}}, "season": 1, "updateData": {{
            "version_controller": {{"google": {{"version": ["{}"], "need_update": true, "desc_en": "Shiny new cars",
                                                "downloadLink": "https://ruvo.example/new"}}}},
            "maintenance_controller": {{"google": {{"maintenance": {}, "desc_en": "Back at noon"}}}}}}}})",
                      listed, maintenance);
    };
    Session game({.player = "{}"});
    game.Server().Fake("LoadData", server::Reply{.body = notices(CF::GetGameVersion(), true)});
    game.Do("wait menu \n expect \"Back at noon\" \n absent \"Shiny new cars\"");

    game.Server().Fake("LoadData", server::Reply{.body = notices("0.1", false)});
    CheckConnection::ins()->gotData = false;
    game.Do("wait menu \n absent \"Back at noon\" \n expect \"Shiny new cars\" \n tap UpdateNow");
    // Comparing the whole list also proves that the tap opened exactly one link.
    EXPECT_EQ(platform::OpenedLinks(), std::vector<std::string>{"https://ruvo.example/new"});
}

TEST(Connection, TheKillEntryNeedsBothKeysAndThisEdition) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"google", "b", true}, {"google", "x", false}, {"cafe", "b", false}};
    // The first key matches in every case, so the second key and the edition decide. A kill leaves
    // gotData false and the check data empty; the other two cases must load as usual.
    for (const auto& [edition, key, kills] : cases) {
        Session game({.player = "{}",
                      .serverConfig = Format(R"({{"host": {{"key_1": "a", "key_2": "b"}}, "updateData":
            {{"kill_controller": {{"{}": {{"kill": true, "key_1": "a", "key_2": "{}"}}}}}}}})",
                                             edition, key)});
        game.Do("wait menu \n tap Garage \n wait 1");
        EXPECT_EQ(CheckConnection::ins()->gotData, !kills);
        EXPECT_EQ(DH::ins()->gameData.check.empty(), kills);
    }
}

TEST(Statistics, CountStartsReturnsAndOneVisitADay) {
    Session game({.player = "{}"});
    const auto last = [&game] {
        const Pack_8 sent = FromJson<Pack_8>(game.Server().Bodies("SendPlayerStat").back()).value();
        return std::tuple(sent.uniq_users, sent.active_users, sent.all_play);
    };
    game.WaitForMenu();
    EXPECT_EQ(last(), std::tuple(1, 1, 0));
    // A day has 86400 seconds, so a restart after 86000 counts as a start but not as a new
    // visitor. The further 400 complete the day, and without a restart they count as a visit and a
    // return, giving 1, 0, 1.
    game.Do("clock +86000 \n restart \n wait menu");
    EXPECT_EQ(last(), std::tuple(0, 1, 0));
    CheckConnection::ins()->gotData = false;
    game.Do("clock +400 \n wait menu");
    EXPECT_EQ(last(), std::tuple(1, 0, 1));
}

} // namespace
} // namespace ruvo
