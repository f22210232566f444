/*
 * Checks the platform services: preferences, files, reminders, links, requests and image
 * downloads. Most tests create a Run and move its time on by hand, so delays and timeouts pass
 * without real waiting. Results of requests are handed over only when a frame runs, so those tests
 * let the network settle first and then run one. Files go to temporary folders, and servers are
 * local.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Run.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/ImageDownload.h"
#include "platform/Prefs.h"
#include "platform/Reminders.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace ruvo::platform {
namespace {

using testing::ElementsAre;

// Two of these, one after the other on the same folder, act as two launches of the game. The first
// must have ended before the second begins, hence the inner block in the test below.
struct RunIn : ruvo::Run {
    explicit RunIn(const TemporaryFolder& folder) { Install(Environment::Isolated(folder.Path())); }
};

TEST(Prefs, TypedValuesOutliveTheRun) {
    TemporaryFolder folder;
    {
        RunIn run(folder);
        Prefs::SetInt("step", 3);
        Prefs::SetString("step", "12");
        Prefs::SetFloat("scale", 6.3f);
        run.Frame();
        EXPECT_TRUE(FileExists(DataPath("preferences.json"))) << "a killed game must keep them too";
        // Set after the last frame, so only the end of the run can save it.
        Prefs::SetInt("last", -4);
    }
    RunIn run(folder);
    EXPECT_EQ(Prefs::GetString("step"), "12");
    // The later string replaced the number under the same name, and "12" is not read as one, so
    // the caller's default comes back.
    EXPECT_EQ(Prefs::GetInt("step", 99), 99);
    EXPECT_EQ(Prefs::GetFloat("scale"), 6.3f);
    EXPECT_EQ(Prefs::GetInt("last"), -4);
    EXPECT_FALSE(Prefs::HasKey("other"));
}

TEST(Prefs, EachDamagedFileIsKeptAside) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
    // The first is cut off in the middle; the second is valid JSON but a list where an object
    // belongs. Each must get a name of its own, or the second would wipe out the first.
    for (const char* damage : {"{\"ints\":{\"a\":1,", "[]"}) {
        ReplaceFile(path, damage);
        RunIn run(folder);
        EXPECT_FALSE(Prefs::HasKey("a"));
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"ints\":{\"a\":1,");
    EXPECT_EQ(ReadFile(path + ".damaged2"), "[]");
}

TEST(Files, AReplacedFileKeepsTheOneBeforeItAndLetsTheOlderGo) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/save.dat";
    for (const char* bytes : {"first", "second", "third"}) ASSERT_TRUE(ReplaceFileKeepingPrevious(path, bytes));
    EXPECT_EQ(ReadFile(path), "third");
    EXPECT_EQ(ReadFile(PreviousOf(path)), "second");
    // The oldest goes in the background; nothing but the two may stay.
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    // Real time, not game time: at most 500 * 10 ms = 5 seconds, and less as soon as two files are
    // left.
    for (int wait = 0; wait < 500 && files().size() > 2; ++wait) usleep(10000);
    EXPECT_THAT(files(), ElementsAre("save.dat", "save.dat.previous"));
}

TEST(Reminders, FallDueOnTheCalendarClock) {
    ruvo::Run run;
    Reminders::Schedule({.delay = 2, .title = "soon"});
    Reminders::Schedule({.delay = 3600, .title = "later"});
    run.Advance(2.1);
    ASSERT_EQ(Reminders::Pending().size(), 1u);
    EXPECT_EQ(Reminders::Pending()[0].title, "later");
    // Moves the calendar alone; the reminder falls due at the next frame, although hardly any game
    // time has passed.
    Clock::Advance(3600);
    run.Frame();
    EXPECT_TRUE(Reminders::Pending().empty());
}

TEST(Desktop, OpensNothingLocal) {
    ruvo::Run run;
    // Options, paths and the file scheme, even in capitals, are dropped. The web address must
    // arrive unchanged, with its shell characters and its space.
    for (const char* link : {"", "--help", "/bin/sh", "./a:b", "FILE:///etc/passwd", "https://a.example/?q=$(x) y"}) {
        OpenLink(link);
    }
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://a.example/?q=$(x) y"));
}

TEST(Http, TellsEveryEndingApartAndCompletesOnlyInAFrame) {
    using Http::Outcome;
    test::ScriptedServer server;
    const test::DeadPort refusing(test::DeadPort::kRefuses), silent(test::DeadPort::kNeverAnswers);
    ruvo::Run run;
    std::vector<Outcome> outcomes;
    const auto note = [&](const Http::Response& response) { outcomes.push_back(response.outcome); };

    for (const std::string& url : {server.Url(), server.Url() + "/missing", refusing.Url(), {"file:///etc/passwd"}}) {
        Http::Get(url, note);
    }
    Http::Settle(60);
    Http::Abort(Http::Get(silent.Url(), note));
    Http::Get(silent.Url(), note, 7);
    // Four requests have ended and one is aborted, yet nothing is reported until a frame runs.
    EXPECT_TRUE(outcomes.empty());

    run.Advance(6.9);
    // Only the request with the limit of 7 seconds is left; at 6.9 it is still open, at 7.1 it has
    // timed out.
    EXPECT_EQ(Http::InFlight(), 1);
    run.Advance(0.2);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Answered, Outcome::ErrorStatus, Outcome::ConnectionError,
                                      Outcome::ConnectionError, Outcome::Aborted, Outcome::TimedOut));
}

TEST(Http, RefusesACertificateThatNoAuthoritySigned) {
    const TemporaryFolder folder;
    test::Process server({"/usr/bin/python3", test::TestFile("platform/tls_server.py"), folder.Path()});
    // The server prints its port first, and later the alert with which the handshake ended.
    const std::string port = server.ReadLine();
    ruvo::Run run;
    std::optional<Http::Outcome> outcome;
    Http::Get("https://127.0.0.1:" + port + "/", [&](const Http::Response& response) { outcome = response.outcome; });
    Http::Settle(60);
    run.Frame();
    EXPECT_EQ(outcome, Http::Outcome::ConnectionError);
    EXPECT_EQ(server.ReadLine(), "TLSV1_ALERT_UNKNOWN_CA") << "the game itself ended the handshake";
}

TEST(Http, DownloadsAnImageOrNothing) {
    constexpr char kOneRedPixel[] =
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\2\0\0\0\x90wS\xde"
        "\0\0\0\x0cIDATx\x9c\x63\xf8\xcf\xc0\0\0\3\1\1\0\xc9\xfe\x92\xef\0\0\0\0IEND\xae\x42\x60\x82";
    test::ScriptedServer server;
    // The picture contains zero bytes, so its length is given explicitly; the 1 taken off is the
    // zero that ends the literal.
    server.Answer("/whole", {kOneRedPixel, sizeof kOneRedPixel - 1});
    server.Answer("/cut", {kOneRedPixel, 44});
    ruvo::Run run;
    std::vector<std::optional<DownloadedImage>> images;
    for (const char* path : {"/whole", "/cut", "/"}) {
        DownloadImage(server.Url() + path, [&](auto image) { images.push_back(image); });
    }
    Http::Settle(60);
    run.Frame();
    // Each download reports once, failed or not, and a failure gives an empty optional.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_THAT(images[0].value().rgba, ElementsAre(255, 0, 0, 255));
    EXPECT_FALSE(images[1] || images[2]);
}

} // namespace
} // namespace ruvo::platform
