/*
 * Pins down the exact results of CF's helpers: texts for durations and numbers, time stamps, the
 * mail check and random draws. The expected values record behaviour at the edges, so a change
 * there shows up as a changed literal. Random draws are made while a Run is alive, and a new Run
 * with the same seed repeats them, which lets one draw be compared with another.
 */
#include "game/playerdata/CF.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

TEST(CF, TextsForDurationsAndNumbers) {
    ruvo::Run run;
    // GetTime shows a day field from 86400 seconds on and counts days modulo 30, so 2592000
    // seconds, exactly 30 days, read as zero. GetTime_Month carries them into a month instead: 31
    // days become month 1, day 1.
    const std::pair<std::string, const char*> cases[] = {
        {CF::GetTime(86399), "23:59:59"},
        {CF::GetTime(86400), "01:00:00:00"},
        {CF::GetTime(2592000), "00:00:00:00"},
        {CF::GetTime(-5), "00:00:-05"},
        {CF::GetTime_Minutes(3661), "01:01"},
        {CF::GetTime_Month(2678400), "01:01:00:00"},
        {CF::GetTime_Note(2682000), "31 Day(s), 1 Hour(s)"},
        {CF::GetTime_Persian(3600), "1ساعت و 0 دقیقه"},
        {CF::GetTime_Persian(0.5), "00"},
        {CF::GetRoundTime(0), "--:--:--"},
        {CF::GetRoundTime(61), "1m1s"},
        {CF::Comma("999"), "999"},
        {CF::Comma("7050302"), "7,050,302"},
        {CF::Comma(-100000), "-100,000"},
        {CF::Dash("908070605"), "9-0807-0605"},
        {CF::CurLeague(14), "BRONZE III"},
        {CF::GetDayTime(-1), "NIGHT"},
        {CF::Messages(73), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    platform::Prefs::SetInt("Language", 1);
    EXPECT_EQ(CF::Messages(0), "اتصال به اینترنت برقرار نیست");
}

TEST(CF, StampsJumpAtTheEndOfAMonth) {
    const auto jumpAfter = [](int month, int day) {
        const platform::DateTime last{2025, month, day, 23, 59, 59};
        return CF::StampOf(platform::DateTime::FromSeconds(last.Seconds() + 1)) - CF::StampOf(last);
    };
    // A stamp counts a month as 2629746 seconds whatever its length, so the step over a month's
    // end is 2629746 - days * 86400 + 1: 31 days give -48653, 28 give 210547 and 30 give 37747.
    EXPECT_THAT((std::array{jumpAfter(1, 15), jumpAfter(1, 31), jumpAfter(2, 28), jumpAfter(4, 30), jumpAfter(12, 31)}),
                testing::ElementsAre(1, -48653, 210547, 37747, -48653));
}

TEST(CF, TheMailCheckIsLax) {
    for (const char* address : {"a@b.c", "@b.c", "a@..c"}) EXPECT_TRUE(CF::VerifyEmailAddress(address)) << address;
    for (const char* address : {"", "a.b@c", "a@b.", "a@@b.c"})
        EXPECT_FALSE(CF::VerifyEmailAddress(address)) << address;
}

TEST(CF, ThresholdsSplitTheRoll) {
    const auto firstDraw = [](int seed, auto draw) {
        ruvo::Run run(seed);
        return draw();
    };
    for (int seed = 0; seed < 600; ++seed) {
        const int roll = firstDraw(seed, [] { return CF::GetRandomValue(0, 100); });
        // A roll of exactly 70 still belongs to the middle value here, 3 + 1 = 4, whereas the
        // four-way draw below moves on at 70 and gives 2.
        EXPECT_EQ(firstDraw(seed, [] { return CF::GetRandomValue(3, 5, {30, 70}); }), 3 + (roll >= 30) + (roll > 70));
        EXPECT_EQ(firstDraw(seed,
                            [] {
                                return CF::GetRandomValue(0, 3, {30, 70, 90});
                            }),
                  (roll >= 30) + (roll >= 70) + (roll >= 90));
    }
}

TEST(CF, OddRangesAreHarmless) {
    ruvo::Run run;
    EXPECT_EQ(CF::GetRandomValue(0, -1), 0);
    EXPECT_EQ(CF::GetRandomValue(std::vector<int>{}), 0);
    EXPECT_NE(CF::GetRandomValue(INT_MIN, INT_MAX), CF::GetRandomValue(INT_MIN, INT_MAX));
}

TEST(CF, DistinctValuesArriveOverTime) {
    struct Drawer : Component {};
    ruvo::Run run;
    std::vector<int> values;
    Object::Make("Drawer").Add<Drawer>().StartRoutine(CF::GetRandomRangeNumber([&](auto v) { values = v; }, 1, 3, 3));
    run.Advance(0.25);
    EXPECT_TRUE(values.empty());
    run.Advance(10);
    EXPECT_THAT(values, testing::UnorderedElementsAre(1, 2, 3));
}

} // namespace
} // namespace ruvo
