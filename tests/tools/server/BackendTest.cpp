/*
 * Checks the game's backend: accounts and sign-in, race points and chests, the order of the
 * leaderboard, gifts and codes given once, seasons, and the refusal of malformed requests. The
 * fixture turns typed requests into JSON, passes them straight to the backend with a time that the
 * test controls, and parses the reply. Its database file outlives the backend object, so a test
 * can restart the backend over the same accounts. The last test goes through real HTTP instead, to
 * see the status codes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Json.h"
#include "engine/core/Run.h"
#include "game/backend/LeagueRules.h"
#include "game/playerdata/CF.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "play/LocalServer.h"

namespace ruvo::server {
namespace {

constexpr double kStart = 6.4e10;

class StandIn : public testing::Test {
protected:
    // A request that the game's rules turn down still has the status kOk here; the refusal shows
    // in `con` or `msg` of the parsed reply. Callers therefore check those fields, and a bad
    // status fails the test by itself.
    template <class Response = Response_Pack_1, class Request>
    Response Ask(const std::string& method, const Request& request) {
        const Reply reply = backend->Answer(method, ToJson(request), now);
        EXPECT_EQ(reply.status, Reply::kOk) << method;
        return FromJson<Response>(reply.body).value();
    }

    std::string Create(const std::string& device) {
        Pack_2 request{.overAccount = true};
        request.sd.deviceId = device;
        return Ask<Response_Pack_2>("SendData", request).sd.value().uniqId;
    }

    Response_Pack_1 SignUp(const std::string& id, const std::string& device, const std::string& email,
                           const std::string& password) {
        Pack_2 request; // as before the first "LoadData": only the player's document has the id and the device
        request.pd.uniqId = id;
        request.pd.deviceId = device;
        request.pd.res.coin = 77;
        request.sd.email = email;
        request.sd.password = password;
        return Ask("SendData", request);
    }

    Response_Pack_2 Load(const std::string& id, const std::string& device = "phone") {
        return Ask<Response_Pack_2>("LoadData", Pack_1{.deviceId = device, .uniqId = id});
    }
    // The old backend is destroyed before the new one is built, so the two never share the file.
    // The last argument stays 1, so a restarted backend draws the same ids again, which the
    // restart test relies on.
    void Restart(const std::string& config = {}) { backend.emplace(Config::Load(config), file, 1); }
    void SetUp() override { Restart(); }

    // The folder is declared before the backend and so is destroyed after it, when the database is
    // no longer in use.
    platform::TemporaryFolder folder;
    std::string file = folder.Path() + "/accounts.sqlite";
    std::optional<Backend> backend;
    double now = kStart;
};

TEST_F(StandIn, AccountsSurviveARestartInAPrivateFileAndMoveBetweenDevices) {
    const std::string id = Create("phone");
    EXPECT_EQ(id.size(), 10u);
    EXPECT_FALSE(Ask("InitializeData", Pack_1{.deviceId = "phone"}).con) << "not signed up yet";
    ASSERT_TRUE(SignUp(id, "phone", "a@b.co", "12345").con);

    Restart();
    struct stat status {};
    stat(file.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(Ask("InitializeData", Pack_1{.deviceId = "phone"}).uniqId, id);
    const std::string other = Create("tablet");
    EXPECT_NE(other, id) << "the same seed draws the taken id first";
    EXPECT_EQ(SignUp(other, "tablet", "a@b.co", "54321").msg, Msg::kEmailInUse);

    // Signs in from the tablet, which already has an account of its own, so a success has to move
    // the tablet over to the phone's account.
    const auto signIn = [&](const std::string& email, const std::string& password) {
        return Ask<Response_Pack_3>(
            "LoadDataWithEmailAndPassword",
            Pack_1{.deviceId = "tablet", .uniqId = other, .email = email, .password = password});
    };
    // A wrong password, an address whose quote would alter a query pasted together from text, and
    // an empty pair, which must not match accounts that have no address yet.
    for (const auto& [email, password] : {std::pair{"a@b.co", "wrong"}, {"' OR 1=1 --", "12345"}, {"", ""}}) {
        EXPECT_EQ(signIn(email, password).msg, Msg::kWrongEmailOrPassword);
    }
    EXPECT_EQ(Ask("LoadNewPlayerDataWithPassword", Pack_1{.uniqId = other}).msg, Msg::kWrongPassword);
    // The 77 coins were set by SignUp before the restart, so they show that the phone's account
    // was stored and is the one loaded.
    EXPECT_EQ(signIn("a@b.co", "12345").pd.value().res.coin, 77);
    // Without an id the backend goes by the device. The tablet now leads to the phone's account,
    // and the phone itself no longer does.
    EXPECT_EQ(Ask<Response_Pack_2>("LoadData", Pack_1{.deviceId = "tablet"}).uniqId, id);
    EXPECT_FALSE(Ask("InitializeData", Pack_1{.deviceId = "phone"}).con);
}

TEST_F(StandIn, RaceResultsFollowThePointAndChestRules) {
    struct Case {
        int held, race, stake, position, boxId, boxSlot;
        int total;
        std::array<int, 3> wins, chests;
    };
    // Row by row: 70 + 34 + 30 = 134. A race of 35 adds nothing, so 70 stays, yet the second place
    // and the chest count. 0 - 30 + 18 = -12 is raised to 0. 99990 + 30 + 30 = 100050 is cut to
    // 100000, and slot 99 takes no chest. The last row must reach the same cap without
    // overflowing, and its position, box and slot are all ignored.
    const Case cases[] = {
        {70, 34, 30, 1, 2, 1, 134, {1, 0, 0}, {0, 2, 0}},
        {70, 35, 30, 2, 4, 2, 70, {0, 1, 0}, {0, 0, 4}},
        {0, -30, 18, 5, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {99990, 30, 30, 1, 3, 99, 100000, {1, 0, 0}, {0, 0, 0}},
        {INT32_MAX, 1, INT32_MAX, -7, 9, -1, 100000, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new account for each case starts with no wins or chests. One device gets five accounts
        // a day, as GuardTest.cpp checks, so a sixth case needs another device or a later time.
        const std::string id = Create("phone");
        const Pack_4 report{.deviceId = "phone",
                            .uniqId = id,
                            .points = c.held,
                            .position = c.position,
                            .boxId = c.boxId,
                            .boxSlot = c.boxSlot,
                            .sdPoints = c.race,
                            .tempPoints = c.stake};
        EXPECT_EQ(Ask<Response_Pack_6>("Send_League_Data", report).points, c.total);
        const SD_League league = Load(id).sd->leagueData;
        EXPECT_EQ(league.wins, c.wins);
        EXPECT_EQ(league.chests.chests, c.chests);
    }
    EXPECT_EQ(Ask<Response_Pack_7>("Leaderboard", EmptyPack{}).leaderboard.Lists.front().points, 100000);
}

TEST(LeagueBoard, KeepsItsSizeAndItsOrder) {
    // The board starts unsorted as c 10, a 30, b 20 and must come out in descending order with
    // three rows. A newcomer with 20 lands behind b, who had 20 already, and pushes c out; with 10
    // it ties with the last row and stays out. A player already listed moves instead of appearing
    // twice: a with 5 drops to the end.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"x", 20, "abx"}, {"x", 10, "abc"}, {"x", 99, "xab"}, {"c", 31, "cab"}, {"a", 5, "bca"}, {"b", 25, "abc"},
    };
    for (const auto& [player, points, order] : cases) {
        League_Leaderboard board{
            .Lists = {{.uniqId = "c", .points = 10}, {.uniqId = "a", .points = 30}, {.uniqId = "b", .points = 20}}};
        LeagueRules::Enter(board, {.uniqId = player, .points = points});
        std::string result;
        for (const auto& row : board.Lists) result += row.uniqId;
        EXPECT_EQ(result, order) << player << ' ' << points;
    }
}

TEST_F(StandIn, GiftsTicketsAndCodesAreHandedOverOnce) {
    Restart(R"({"welcomeGift": {"value": 1, "coin": 500}, "welcomeTickets": 3})");
    const std::string id = Create("phone"), inviter = Create("tablet");
    Pack_2 upload;
    upload.pd.uniqId = id;
    upload.pd.deviceId = "phone";
    ASSERT_TRUE(Ask("SendPlayerData", upload).con);
    // This load is what hands the gift to the client. Until an upload comes back with the gift
    // cleared, the server goes on offering it.
    upload.sd = Load(id).sd.value();
    EXPECT_EQ(upload.sd.gift.coin, 500) << "an upload from before the first load has not had the gift";
    EXPECT_EQ(upload.sd.silverTicket.ticket, 3);
    Ask("SendPlayerData", upload);
    EXPECT_EQ(Load(id).sd->gift.value, 1) << "nor has one that still carries it";
    upload.sd.gift = {};
    Ask("SendPlayerData", upload);
    EXPECT_EQ(Load(id).sd->gift.value, 0);
    // The upload still carries the 3 tickets from the first load, so this 0 shows that they are
    // not stored a second time.
    EXPECT_EQ(Load(id).sd->silverTicket.ticket, 0);

    const auto enter = [&](const std::string& code) {
        return Ask<Response_Pack_11>("CheckReferralCode", Pack_11{.deviceId = "phone", .uniqId = id, .value = code});
    };
    // A player's own code is refused, another's pays 10 gems, and the same code fails when entered
    // again.
    EXPECT_FALSE(enter(id).con);
    EXPECT_EQ(enter(inviter).gift.gem, 10);
    EXPECT_FALSE(enter(inviter).con);
    EXPECT_EQ(Load(inviter, "tablet").sd->referral.yourFriends, std::vector{id});
}

TEST_F(StandIn, ANewSeasonClearsTheClaims) {
    const std::string id = Create("phone");
    EXPECT_FALSE(Ask("League_CollectRewards", Pack_10{.deviceId = "phone", .uniqId = id, .valueId = 80}).con);
    EXPECT_TRUE(Ask("League_CollectRewards", Pack_10{.deviceId = "phone", .uniqId = id, .valueId = 3}).con);
    // No time has passed, so this reset must leave the claim in place.
    Ask("ResetLeagueSeason", Pack_9{.deviceId = "phone", .uniqId = id});
    EXPECT_EQ(Load(id).sd->rewards.list[3], 1);

    // Day 31 falls in the second season of 30 days, which is why the timer points to day 60. Only
    // now does the reset clear the claim.
    now += 31 * kSecondsPerDay;
    EXPECT_EQ(Load(id).timer, kStart + 60 * kSecondsPerDay);
    EXPECT_EQ(Ask<Response_Pack_10>("ResetLeagueSeason", Pack_9{.deviceId = "phone", .uniqId = id}).season, 2);
    EXPECT_EQ(Load(id).sd->rewards.list[3], 0);
}

TEST(StandInOverHttp, RefusesBadRequestsAndChangesNothing) {
    ruvo::Run run;
    play::LocalServer server({}, {}, kStart);
    // The callback writes to a local variable, so the request has to be settled and a frame run
    // before the answer is returned.
    const auto post = [&](const std::string& path, const std::string& body) {
        platform::Http::Response answer;
        platform::Http::PostJson(server.Url() + path, body, [&](const auto& response) { answer = response; });
        platform::Http::Settle(60);
        run.Frame();
        return answer;
    };
    // The closing brace is left off on purpose. Sent as it is, the text is broken JSON; each later
    // case adds its own ending, such as a coin count that is text, or 1.5 million spaces that make
    // a valid body too long.
    const std::string create = R"({"overAccount": true, "sd": {"deviceId": "phone"})";
    EXPECT_EQ(post("/SendData", create).status, 400);
    EXPECT_EQ(post("/SendData", create + R"(, "pd": {"res": {"coin": "many"}}})").status, 400);
    EXPECT_EQ(post("/SendData", create + std::string(1'500'000, ' ') + "}").status, 413);
    EXPECT_EQ(post("/DropTables", "{}").status, 404);
    EXPECT_EQ(post("/../etc/passwd", "{}").status, 404);
    // None of the refused requests may have left an account for the phone. The same create
    // request, properly closed, then succeeds, so the refusals above were due to the form alone.
    EXPECT_FALSE(FromJson<Response_Pack_2>(post("/LoadData", R"({"deviceId": "phone"})").body).value().con);

    EXPECT_TRUE(post("/SendData", create + "}").Ok());
    EXPECT_TRUE(FromJson<Response_Pack_2>(post("/LoadData", R"({"deviceId": "phone"})").body).value().con);
}

} // namespace
} // namespace ruvo::server
