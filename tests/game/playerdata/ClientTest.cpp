/*
 * Drives Client and the requests of DH against a scripted server or a port that refuses or stays
 * silent. A test sets the server's answer, starts a request and calls Deliver, which settles the
 * network and runs a frame so that the callback can arrive. It then compares what the callback
 * received, what the server saw and what the player's data and the message panel hold. The answer
 * must be set before Deliver, and the data may change only on a reply that agrees.
 */
#include <gmock/gmock.h>

#include "DataWorld.h"
#include "engine/core/Time.h"
#include "game/backend/CheckConnection.h"
#include "game/gameplay/GameManager.h"
#include "support/ScriptedServer.h"

namespace ruvo {
namespace {

using test::DataWorld;
using test::DeadPort;
using testing::ElementsAre;

/// A monitor that only lends its overlay.
Object& AddOverlay() {
    auto& monitor = Object::Make("Monitor").Add<CheckConnection>();
    monitor.isStart = false;
    monitor.loadingPanel = Object::Make("Overlay", nullptr, false);
    return *monitor.loadingPanel;
}

TEST(Client, EachRequestGetsItsOwnResultAndAnErrorStatusIsNotResent) {
    test::ScriptedServer server;
    server.Answer("/Good", "yes");
    server.Answer("/Broken", "no", 500);
    server.Answer("/Empty", "");
    DataWorld world(server.Url());
    std::vector<std::string> results;
    for (const char* method : {"Good", "Broken", "Empty"}) {
        Client::Request([&](bool err, const std::string& data) { results.push_back((err ? "!" : "") + data); }, method,
                        Pack_9{method, "device"}, false, true);
        world.Deliver();
    }
    // Refused connections are tried again 0.3 seconds apart, so a full second would bring any
    // resend into the list of paths.
    world.run.Advance(1);
    // An error status and an empty body with a good status reach the callback alike, as an error
    // with the text "Error".
    EXPECT_THAT(results, ElementsAre("yes", "!Error", "!Error"));
    EXPECT_THAT(server.Paths(), ElementsAre("/Good", "/Broken", "/Empty"));
    EXPECT_EQ(server.Requests()[0].body, R"({"methodName":"Good","deviceId":"device","uniqId":""})");
    EXPECT_EQ(server.Requests()[0].contentType, "application/json");
}

TEST(Client, ARefusedConnectionIsTriedThreeTimesAcrossPausesAndScenes) {
    const DeadPort refusing(DeadPort::kRefuses);
    DataWorld world(refusing.Url());
    // With the time scale at zero, only a retry that waits in real time can still happen.
    Time::SetScale(0);
    int failures = 0;
    Client::Request([&](bool err, const std::string&) { failures += err; }, "Any", EmptyPack{}, false, true);
    Scenes::LoadNow(kMenuScene);

    std::vector<double> attempts;
    for (int frame = 0; frame < 120; ++frame) {
        // This is read before Deliver, which settles the attempt, so each attempt is noted once,
        // at the real time of the frame that finds it in flight.
        if (platform::Http::InFlight()) attempts.push_back(Time::RealNow());
        world.Deliver();
    }
    const auto near = [](double seconds) { return testing::DoubleNear(seconds, 0.08); };
    EXPECT_THAT(attempts, ElementsAre(near(0), near(0.3), near(0.6)));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(world.message->text, "");
}

TEST(Client, SilenceEndsASignUpAfterFifteenSeconds) {
    const DeadPort silent(DeadPort::kNeverAnswers);
    DataWorld world(silent.Url());
    const Object& overlay = AddOverlay();
    std::string shownAtTimeOut;
    // The text is copied inside the callback because the message shown at that moment may be
    // replaced before the assertions run.
    Client::Request([&](bool, const std::string&) { shownAtTimeOut = world.message->text; }, "Any", EmptyPack{}, true,
                    true);
    world.dh->SetServerData("a@b.c", "secret");

    world.run.Advance(14.9);
    EXPECT_TRUE(overlay.ActiveSelf());
    world.run.Advance(0.2);
    EXPECT_EQ(shownAtTimeOut, CF::Messages(36));
    EXPECT_EQ(world.message->text, "Something went wrong, please try again");
    EXPECT_EQ(world.message->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(overlay.ActiveSelf());
    // The joined text is empty only if all three fields are, so neither the sign-up data nor the
    // profile keeps anything of the failed attempt.
    EXPECT_EQ(world.dh->serverData.email + world.dh->serverData.password + world.dh->playerData.profile.email, "");
    EXPECT_EQ(platform::Http::InFlight(), 0);
}

TEST(Client, ASignUpIsKeptOnlyWhenTheServerAgrees) {
    test::ScriptedServer server;
    DataWorld world(server.Url());
    // The replies are a refusal, a text without its closing brace and a consent. The broken one is
    // reported as message 2. The consent comes last because the address it leaves in the profile
    // could hide a failure in a later round.
    for (auto [reply, message, email] : {std::tuple(R"({"con":false,"msg":35})", 35, ""),
                                         {R"({"con":"yes")", 2, ""},
                                         {R"({"con":true,"msg":9})", 9, "a@b.c"}}) {
        server.Answer("/SendData", reply);
        world.dh->SetServerData("a@b.c", "secret");
        world.Deliver();
        // Loading again takes the player from the save file, so the address must have been
        // written, not merely held in memory.
        world.dh->Load();
        EXPECT_EQ(world.message->text, CF::Messages(message));
        EXPECT_EQ(world.dh->playerData.profile.email, email);
    }
}

TEST(Client, SeasonRewardsChangeOnlyWithTheServersConsent) {
    test::ScriptedServer server;
    DataWorld world(server.Url());
    Object::Make("Game").Add<GameManager>();
    const League_Rewards& rewards = world.dh->serverData.rewards;
    std::vector<bool> results;
    for (const char* reply : {"{}", R"({"con":true,"season":7})"}) {
        server.Answer("/League_CollectRewards", reply);
        server.Answer("/ResetLeagueSeason", reply);
        world.dh->League_CollectRewards([&](bool done) { results.push_back(done); }, 79);
        world.Deliver();
        EXPECT_EQ(rewards.list[79], results.back());
        world.dh->ResetLeagueSeason([&](bool done) { results.push_back(done); });
        world.Deliver();
    }
    EXPECT_THAT(results, ElementsAre(false, false, true, true));
    // The reward collected in this round is gone again: the reset leaves a default record that
    // carries just the season sent by the server.
    EXPECT_EQ(ToJson(rewards), ToJson(League_Rewards{.season = 7}));
}

TEST(Client, NamesAreFetchedUntilThereAreSomeAndThenComeFromTheFile) {
    test::ScriptedServer server;
    DataWorld world(server.Url());
    DH& dh = *world.dh;
    platform::ReplaceFile(platform::DataPath(DH::PLAYERSNAME_SAVENAME), "damaged");
    std::vector<std::string> results;
    for (const char* reply : {"garbage", R"({"con":true,"msg":3,"pn":{"List":[]}})",
                              R"({"con":true,"msg":3,"pn":{"List":["Ada"]}})", "never asked for"}) {
        server.Answer("/FindOpponent", reply);
        // Emptying the list in memory forces each round to look at the file or ask the server.
        dh.playersName = {};
        dh.GetPlayersName([&](bool con, int) { results.push_back((con ? "" : "!") + dh.GetRandomAIName()); });
        world.Deliver();
    }
    EXPECT_THAT(results, ElementsAre("!", "Ada", "Ada"));
    // Four rounds make three requests: the third reply brought a name, and the fourth round found
    // it in the file.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests()[0].body, "{}");
}

} // namespace
} // namespace ruvo
