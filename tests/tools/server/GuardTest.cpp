/*
 * Exercises the backend's HTTP server over real sockets: its URLs, its loopback check, its answers
 * while many slow clients hold connections, and the limits on what a device may do to accounts. A
 * small hand-written client sends raw text, so a request can be left unfinished, and reads until
 * the server closes or a deadline passes. The account tests run a backend and a server together in
 * one fixture and compare the stored record before and after the refused requests.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Strings.h"
#include "game/playerdata/GameData.h"
#include "platform/Clock.h"
#include "server/Backend.h"
#include "server/HttpServer.h"

namespace ruvo::server {
namespace {

using Clock = std::chrono::steady_clock;

int PortOf(const std::string& url) { return ParseInt(url.substr(url.rfind(':') + 1)).value_or(0); }

/// A client of our own, so that it can be slow on purpose: one loopback connection.
class Connection {
public:
    // A failed connection is only noted, so a test must ask Connected() if it matters.
    explicit Connection(int port, bool ipv6 = false) : socket_(socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0)) {
        if (ipv6) {
            sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_addr = in6addr_loopback};
            connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        } else {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
    }
    ~Connection() { close(socket_); }
    Connection(const Connection&) = delete;

    bool Connected() const { return connected_; }
    // The server may have closed its side already. Without MSG_NOSIGNAL, sending then would raise
    // SIGPIPE and end the whole test program.
    bool Send(const std::string& text) { return send(socket_, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

    /// All that arrives until the other side closes, or nothing once `limit` has passed.
    std::optional<std::string> Receive(Clock::duration limit) {
        // There is one deadline for the whole answer, and each poll gets only what is left of it.
        // With a limit of 4 s and a block after 3 s, the next wait is at most 1 s, so data that
        // trickles in cannot stretch the limit.
        const auto end = Clock::now() + limit;
        std::string answer;
        for (char block[4096];;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd waiting{.fd = socket_, .events = POLLIN};
            if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return std::nullopt;
            const ssize_t count = recv(socket_, block, sizeof block, 0);
            // A close and a receive error both end the answer, and what has come so far is
            // returned. That can be an empty string, which differs from the nullopt of a timeout.
            if (count <= 0) return answer;
            answer.append(block, count);
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

// "Connection: close" matters here, because Receive() returns only when the server closes; on a
// connection kept alive it would run into its limit. The length is that of the body in bytes, so
// "{}" gives 2.
std::string Post(const std::string& method, const std::string& body) {
    return Format(
        "POST /{} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        method, body.size(), body);
}

TEST(HttpGuard, AnIpv6AddressMakesAUrlThatWorks) {
    // Port 0 lets the system choose a free port, which the client then reads from the URL.
    const HttpServer server("::1", 0, [](const std::string&, const std::string&, int) { return Reply{}; });
    ASSERT_TRUE(server.Url().starts_with("http://[::1]:")) << server.Url();
    Connection client(PortOf(server.Url()), true);
    ASSERT_TRUE(client.Connected());
    client.Send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(client.Receive(std::chrono::seconds(5)).value_or("").starts_with("HTTP/1.1 200"));
}

TEST(HttpGuard, OnlyLoopbackIsLoopback) {
    for (const char* address : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) EXPECT_TRUE(IsLoopback(address));
    // The wildcard addresses, an IPv4 address wrapped in IPv6, and names that are empty or cannot
    // be resolved must all count as not loopback.
    for (const char* address : {"0.0.0.0", "::", "192.0.2.1", "::ffff:192.0.2.1", "", "no such host."})
        EXPECT_FALSE(IsLoopback(address)) << address;
}

// Two hundred connections that send a header line every 2 s must not keep a whole request waiting. Starved, it
// waits for as long as they are held; served, it takes milliseconds, and the bound leaves room for a busy machine.
TEST(HttpGuard, SlowClientsDoNotStarveTheRest) {
    constexpr int kSlow = 200;
    constexpr auto kLineEvery = std::chrono::seconds(2), kAnswerWithin = std::chrono::seconds(4);
    const HttpServer server("127.0.0.1", 0, [](const std::string& method, const std::string&, int) {
        return Reply{Reply::kOk, method};
    });
    const int port = PortOf(server.Url());

    // Declared after the server, so these connections are closed before the server is destroyed.
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < kSlow; ++i) {
        slow.push_back(std::make_unique<Connection>(port));
        ASSERT_TRUE(slow.back()->Connected());
        // The blank line that ends the headers is never sent, so the server is left with an
        // unfinished request on each of these connections.
        slow.back()->Send("POST /Leaderboard HTTP/1.1\r\n");
    }
    std::atomic<bool> done = false;
    std::atomic<int> rounds = 0;
    std::thread dripping([&] {
        for (int line = 0; !done; ++line) {
            // The wait to the next round is split into naps of 20 ms, so that the thread notices
            // `done` soon and the join does not take up to 2 s.
            const auto next = Clock::now() + kLineEvery;
            while (!done && Clock::now() < next) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (auto& connection : slow) connection->Send(Format("X-Slow-{}: 1\r\n", line));
            ++rounds;
        }
    });
    // Asked three times: as the slow ones arrive, and after each of two rounds of lines.
    for (int asked = 0; asked < 3; ++asked) {
        while (rounds < asked) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The clock starts before the connection is made. Receive() has a limit of its own, but
        // that would miss time lost in connecting or sending.
        const auto start = Clock::now();
        Connection client(port);
        client.Send(Post("Leaderboard", "{}"));
        const std::string answer = client.Receive(kAnswerWithin).value_or("");
        // Checks in this loop must be EXPECT, not ASSERT: an early return would skip the join, and
        // destroying a thread that is still joinable terminates the program.
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << "ask " << asked << ": " << answer;
        EXPECT_LT(Clock::now() - start, kAnswerWithin) << "ask " << asked;
    }
    done = true;
    dripping.join();
}

/// The stand-in behind real HTTP, as `ruvo-server` serves it.
class Guarded : public testing::Test {
protected:
    JsonValue Ask(const std::string& method, const std::string& body) {
        Connection client(PortOf(http.Url()));
        client.Send(Post(method, body));
        const std::string answer = client.Receive(std::chrono::seconds(10)).value_or("");
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << method << ": " << answer;
        // If no blank line is found, npos + 4 wraps round to 3, and the minimum keeps the start
        // within the text, so even an empty answer gives an empty value and not an exception from
        // substr.
        return JsonValue::Parse(answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4)))
            .value_or(JsonValue());
    }
    // A reply without `con` counts as false here, so a false result alone does not prove an
    // orderly refusal.
    bool Con(const std::string& method, const std::string& body) {
        const JsonValue reply = Ask(method, body);
        const JsonValue* con = reply.Child("con");
        return con && con->AsBool();
    }
    // Returns the new id, or an empty string when the reply has none, which is how the tests
    // recognise a refusal. The doubled braces are Format's way of writing single ones.
    std::string Create(const std::string& device) {
        const JsonValue reply =
            Ask("SendData", Format(R"({{"overAccount": true, "sd": {{"deviceId": "{}"}}}})", device));
        const JsonValue* id = reply.Find("uniqId");
        return id ? id->AsText() : "";
    }
    // Takes the whole account as JSON straight from the backend, past the HTTP rules, so that two
    // records can be compared as text.
    std::string Record(const std::string& id) {
        std::string record;
        backend.Edit(id, [&](Account& account) { record = ToJson(account); });
        return record;
    }

    // The server's handler uses the backend, so the backend is declared first and outlives the
    // server. The time passed in is constant, so a test in this fixture stays within one day, and
    // limits per day do not reset.
    Backend backend{Config::Load(), {}, 7};
    HttpServer http{"127.0.0.1", 0, [this](const std::string& method, const std::string& body, int) {
                        return method.empty() ? Reply{} : backend.Answer(method, body, 6.4e10);
                    }};
};

TEST_F(Guarded, AnotherDeviceThatKnowsTheIdCanNeitherReadNorChangeTheAccount) {
    const std::string victim = Create("phone"), inviter = Create("tablet");
    ASSERT_FALSE(victim.empty());
    ASSERT_TRUE(Con("SendData", Format(R"({{"sd": {{"email": "v@x.co", "password": "secret"}},
                                           "pd": {{"uniqId": "{}", "deviceId": "phone"}}}})",
                                       victim)));
    const std::string before = Record(victim);
    // A key taken from the game's own data keeps the SetVIP request below from being refused
    // merely for an unknown key.
    const int vip = GameData::Load().vipChecker[0];
    // A fragment without braces, so that it can stand at the top level, in `sd` or in `pd`. It
    // pairs the phone's account with a device that does not belong to it.
    const std::string own = Format(R"("deviceId": "evil", "uniqId": "{}")", victim);
    // The id and the device are placed in different parts of the request, and sometimes split
    // between them, because the backend must check the owner wherever they stand.
    const std::pair<const char*, std::string> attacks[] = {
        {"LoadData", "{" + own + "}"},
        {"SendData", Format(R"({{"sd": {{{}}}, "pd": {{"uniqId": "{}", "res": {{"coin": 99999}}}}}})", own, victim)},
        {"SendData", Format(R"({{"sd": {{"email": "e@x.co", "password": "p"}}, "pd": {{{}}}}})", own)},
        {"SendPlayerData", Format(R"({{"sd": {{{}}}, "pd": {{"res": {{"coin": 99999}}}}}})", own)},
        {"SetNickName", "{" + own + R"(, "nickName": "owned"})"},
        {"SetDeviceId", "{" + own + "}"},
        {"SetDeviceId", "{" + own + R"(, "password": "guess"})"},
        {"LoadNewPlayerDataWithPassword", "{" + own + R"(, "password": "guess"})"},
        {"LoadDataWithEmailAndPassword", R"({"deviceId": "evil", "email": "v@x.co", "password": "guess"})"},
        {"LoadDataWithGoogleServiceRequest", "{" + own + R"(, "googleId": "g-evil"})"},
        {"SaveAccountData", "{" + own + R"(, "realName": "x", "phoneNumber": "1"})"},
        {"FindOpponent_HandlePoints", Format(R"({{"sd": {{{}, "leagueData": {{"totalRace": 9}}}}}})", own)},
        {"Send_League_Data", "{" + own + R"(, "points": 5000, "position": 1})"},
        {"ResetLeagueSeason", "{" + own + "}"},
        {"League_CollectRewards", "{" + own + R"(, "valueId": 3})"},
        {"OpenChest", "{" + own + R"(, "chestId": 0, "chestValue": 4, "chestTime": 1})"},
        {"ChestRewards", "{" + own + R"(, "chestId": 0, "chestValue": 4})"},
        {"UpdateChestTimer", "{" + own + R"(, "chestTime": 1})"},
        {"SetVIP", "{" + own + Format(R"(, "shopKey": {0}, "checkKey": {0}}})", vip)},
        {"NouroozClaim", "{" + own + "}"},
        {"CheckReferralCode", "{" + own + Format(R"(, "value": "{}"}})", inviter)},
    };
    for (const auto& [method, body] : attacks) {
        const JsonValue reply = Ask(method, body);
        // Looks at `con` directly instead of through Con(), so a reply that lacks the field fails
        // the test too.
        const JsonValue* con = reply.Child("con");
        EXPECT_TRUE(con && !con->AsBool()) << method << ' ' << body << ": " << reply.Dump();
        EXPECT_EQ(reply.Dump().find("secret"), std::string::npos) << method;
    }
    // A reply can refuse and still leave a trace, so the full record must be the same as before.
    EXPECT_EQ(Record(victim), before);

    // Its own device may, and the password moves it.
    EXPECT_TRUE(Con("LoadData", Format(R"({{"deviceId": "phone", "uniqId": "{}"}})", victim)));
    // With the right password the account changes device. The load that was refused in the table
    // now succeeds, and the phone loses its access.
    EXPECT_TRUE(Con("SetDeviceId", Format(R"({{"deviceId": "evil", "uniqId": "{}", "password": "secret"}})", victim)));
    EXPECT_TRUE(Con("LoadData", "{" + own + "}"));
    EXPECT_FALSE(Con("LoadData", Format(R"({{"deviceId": "phone", "uniqId": "{}"}})", victim)));
}

TEST_F(Guarded, ADeviceMakesOnlyAFewAccountsADay) {
    for (int made = 0; made < 5; ++made) EXPECT_FALSE(Create("phone").empty()) << made;
    // The sixth account of the day is refused. A request without a device gets none at all, while
    // the tablet has a count of its own.
    EXPECT_EQ(Create("phone"), "");
    EXPECT_EQ(Create(""), "");
    EXPECT_FALSE(Create("tablet").empty());
}

} // namespace
} // namespace ruvo::server
