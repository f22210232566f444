/*
 * Runs the database client against a local responder that stands in for the database and can lack
 * it, fail lookups or refuse writes. A test takes a fresh completion from Done, starts an
 * operation, and lets Result wait for the pair of success flag and message number. Besides that
 * pair it checks the documents the responder holds and its counts of connections and writes.
 */
#include <gtest/gtest.h>

#include "game/backend/CheckConnection.h"
#include "game/backend/Mongo.h"
#include "game/playerdata/DH.h"
#include "play/LocalServer.h"
#include "play/Session.h"
#include "support/DatabaseResponder.h"

namespace ruvo {
namespace {

using Outcome = std::pair<bool, int>;

class Database : public testing::Test {
protected:
    void SetUp() override { game.WaitForMenu(); }

    /// A completion whose one call `Result` waits for.
    Mongo::Completion Done() {
        // Forgets the previous outcome, so Done must be called before the operation starts and
        // only one operation may be under way at a time.
        outcomes.clear();
        return [this](bool ok, int msg) { outcomes.emplace_back(ok, msg); };
    }
    Outcome Result() {
        game.WaitUntil([this] { return !outcomes.empty(); }, 30);
        // The extra tenth of a second lets an unwanted second call arrive, which the size check
        // would then report. If no call comes within thirty seconds, the result is (false, 0)
        // besides the failed check.
        game.Wait(0.1);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.empty() ? Outcome{} : outcomes.front();
    }
    // For operations that hand back a Routine, which has to be started; LoadData and its like need
    // only the plain Result after them.
    Outcome Result(Routine operation) {
        db().StartRoutine(std::move(operation));
        return Result();
    }
    Outcome Create(const std::string& email = "a@b.co") {
        db().SendData(Done(), email, "12345", true);
        return Result();
    }
    // Returns JSON text, so a string comes back with its quotes. The document and the path must
    // both exist.
    std::string Stored(const char* collection, const std::string& path, int index = 0) {
        return responder.Documents(collection).at(index).Find(path)->Dump();
    }
    static Mongo& db() { return *Mongo::ins(); }

    // Declared before the game because its port is read while the session is being built. Members
    // are destroyed in reverse order, so it also outlives the session.
    test::DatabaseResponder responder;
    play::Session game{{.player = "{}", .adjust = [this](platform::Environment& environment) {
                            environment.settings.database = {"127.0.0.1", responder.Port()};
                        }}};
    std::vector<Outcome> outcomes;
};

TEST_F(Database, AFailedOpenIsNotTriedAgain) {
    responder.hasDatabase = false;
    db().LoadData(Done());
    EXPECT_EQ(Result(), Outcome(false, 2));
    // The database is back, yet the second operation must fail in the same way, and the connection
    // count of 1 shows that it did not try again.
    responder.hasDatabase = true;
    EXPECT_EQ(Result(db().UpdateChestTimer(Done(), 1)), Outcome(false, 2));
    EXPECT_EQ(responder.connections, 1);
}

TEST_F(Database, AccountsAreCreatedSavedAndFoundAgain) {
    db().InitializeData(Done());
    EXPECT_EQ(Result(), Outcome(false, 1));
    EXPECT_EQ(Create(), Outcome(true, 8));
    const std::string first = DH::ins()->GetAccountId();
    db().InitializeData(Done());
    EXPECT_EQ(Result(), Outcome(true, 7));

    DH::ins()->playerData.res.coin = 77;
    DH::ins()->playerData.ride_experience = 5;
    db().SendPlayerData(Done(), false);
    EXPECT_EQ(Result(), Outcome(true, 13));
    EXPECT_EQ(Stored(Mongo::playerData, "res.coin"), "77");
    EXPECT_EQ(Stored(Mongo::playerData, "ride_experience"), "0") << "only eight fields are updated";

    // Changes the local coins before the second account is made, so the 77 seen after signing in
    // can only have come from the first account's document.
    DH::ins()->playerData.res.coin = 5;
    EXPECT_EQ(Create("c@d.co"), Outcome(true, 8));
    // The last two passwords carry a query operator, whole or as a fragment that closes the
    // string. They must be compared as plain text and fail just like the wrong number.
    for (const char* password : {"54321", R"({"$ne": ""})", R"(", "$ne": ")"}) {
        db().LoadDataWithEmailAndPassword(Done(), "a@b.co", password);
        EXPECT_EQ(Result(), Outcome(false, 12)) << password;
    }
    game.Server().Fake("SetDeviceId", server::Reply{.body = R"({"con": true})"});
    db().LoadDataWithEmailAndPassword(Done(), "a@b.co", "12345");
    EXPECT_EQ(Result(), Outcome(true, 10));
    EXPECT_EQ(FromJson<Pack_1>(game.Server().Bodies("SetDeviceId").at(0))->uniqId, first);
    game.Do("value res.coin 77 \n value uniqId " + first);

    const auto recover = [&] {
        // This call reports four values, of which the lambda passes on two. Done runs when the
        // capture is made, so old outcomes are gone before the operation starts.
        db().RecoverDataWithEmail([done = Done()](bool ok, int msg, auto, auto) { done(ok, msg); }, "a@b.co");
        return Result();
    };
    EXPECT_EQ(recover(), Outcome(false, 2));
    responder.Add(Mongo::hostData, "{}");
    EXPECT_EQ(recover(), Outcome(true, 11));
    CheckConnection::ins()->isConnected = false;
    EXPECT_EQ(recover(), Outcome(false, 0));
}

TEST_F(Database, AFailedLookupWritesNothingAndEachRefusedWriteGivesUpAtTheTenth) {
    responder.failsLookups = true;
    EXPECT_EQ(Create(), Outcome(false, 2));
    db().SendPlayerData(Done(), false);
    EXPECT_EQ(Result(), Outcome(false, 2));
    EXPECT_EQ(responder.writes, 0);

    responder.failsLookups = false;
    Create();
    responder.refusesWrites = true;
    // Creating the account has written too, so the count starts again here. Two operations that
    // each give up at the tenth try then make 20.
    responder.writes = 0;
    EXPECT_EQ(Result(db().SetVIP(Done(), DH::ins()->gameData.vipChecker[0])), Outcome(false, 24));
    EXPECT_EQ(Result(db().SetNickName(Done())), Outcome(false, 2));
    EXPECT_EQ(responder.writes, 20);
}

TEST_F(Database, TheLeagueIsKeptInTheAccountAndOnTheBoard) {
    responder.Add(Mongo::league_leaderboard,
                  R"({"LeagueId": 0, "Lists": [{"uniqId": "a", "points": 500}, {"uniqId": "b", "points": 90}]})");
    Create();
    DH::ins()->serverData.leagueData.points = 100;
    // Looking for an opponent stores 70, which is 30 fewer than before. The result sent next adds
    // 30 to the original 100 and gives 130, so the deduction does not last.
    EXPECT_EQ(Result(db().FindOpponent_HandlePoints(Done())), Outcome(true, 3));
    EXPECT_EQ(Stored(Mongo::serverData, "leagueData.points"), "70");
    EXPECT_EQ(Result(db().Send_League_Data(Done(), 30, 1, 2, 1)), Outcome(true, 3));
    EXPECT_EQ(Result(db().OpenChest(Done(), 1, 1, 64000000000.5)), Outcome(true, 3));
    // The account holds three chests numbered from 0, so 3 is out of range, as is a VIP value of
    // -1. Both are refused, and the text compared below shows that the league data stayed as it
    // was.
    EXPECT_EQ(Result(db().ChestRewards(Done(), 3, 0)), Outcome(false, 2));
    EXPECT_EQ(Result(db().SetVIP(Done(), -1)), Outcome(false, 2));
    EXPECT_EQ(
        Stored(Mongo::serverData, "leagueData"),
        R"({"points":130,"totalRace":1,"wins":[1,0,0],"chests":{"chestsTimer":64000000000.5,"chests":[0,2,0],"chestStatus":[0,1,0]}})");

    // A name outside ASCII must reach both collections unchanged. The player is entry 1 on the
    // board because 130 points rank between 500 and 90.
    DH::ins()->playerData.profile.nickName = "سارا";
    EXPECT_EQ(Result(db().SetNickName(Done())), Outcome(true, 3));
    EXPECT_EQ(Stored(Mongo::playerData, "profile.nickName"), R"("سارا")");
    EXPECT_EQ(Stored(Mongo::league_leaderboard, "Lists.1.nickName"), R"("سارا")");
    EXPECT_EQ(Stored(Mongo::league_leaderboard, "Lists.1.points"), "130");

    responder.RefuseWritesTo(Mongo::league_leaderboard);
    EXPECT_EQ(Result(db().SetNickName(Done())), Outcome(false, 2)) << "giving up at the board still answers";
}

} // namespace
} // namespace ruvo
