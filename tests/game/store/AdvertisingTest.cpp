/*
 * Plays ads in a running store session and checks both ends: what the player receives and what the
 * ad network still has on screen. The parameterised cases run once per edition, so the same
 * expectations hold for both advertising services. Setting canShow to false on the network makes
 * an ad unavailable, while OnAdiveryStuff tells whether a video or interstitial is holding the
 * game. Short waits let an ad appear before it is tapped or checked.
 */
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/Adss.h"
#include "game/store/StoreSession.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"

namespace ruvo::store {
namespace {

using platform::AdKind;
using platform::AdNetwork;

// The extra half second carries the wait past the end of the video, where the reward is given.
constexpr double kWholeVideo = AdNetwork::kLength + 0.5;

/// The two editions stand for the two advertising services.
class Advertising : public testing::TestWithParam<const char*> {
protected:
    StoreSession game{R"({"res": {"coin": 0, "gem": 0}})", GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Editions, Advertising, testing::Values("googleplay", "cafe"));

TEST_P(Advertising, ThreeFreeVideosStartAPauseThatOutlastsARestart) {
    game.Go({"Shop", "CoinsTab", "FreeCoins", "AdClose"});
    EXPECT_EQ(game.Sees(CF::Messages(Msg::kWatchVideoToEnd)), GetParam() == std::string("cafe"));
    game.CloseMessage();
    EXPECT_EQ(Player().res.coin, 0);

    for (const auto& [tab, tile] :
         {std::pair{"CoinsTab", "FreeCoins"}, {"GoldTab", "FreeGold"}, {"CoinsTab", "FreeCoins"}}) {
        game.Go({tab, tile});
        game.Wait(kWholeVideo);
    }
    // The video closed early paid nothing and did not count towards the three. Of the whole ones,
    // two were for coins and one for gold, hence the factor 2 on the coins alone.
    EXPECT_EQ(Player().res.coin, 2 * Content().freeVideoReward_coin);
    EXPECT_EQ(Player().res.gem, Content().freeVideoReward_gem);
    EXPECT_FALSE(game.CanTap("FreeCoins"));
    EXPECT_EQ(AH::ins()->CountOf(AH::kFreeGem), 0);

    // The pause covers both tiles and runs on through the restart: it still holds after 1000
    // seconds and is over after 80 more, 1080 in all.
    game.PassTime(1000);
    game.StartAgain();
    game.Go({"Shop", "GoldTab"});
    EXPECT_FALSE(game.CanTap("FreeGold"));
    game.PassTime(80);
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("FreeGold"));
}

TEST_P(Advertising, AVideoAnswersExactlyOnceAndHoldsTheGame) {
    std::vector<bool> answers;
    const auto show = [&] {
        AdiveryHandler::ins()->Rewarded_Show([&answers](bool watched) { answers.push_back(watched); });
        game.Wait(0.5);
    };
    show();
    // Game time must stand still while the video is in front, so a second of waiting leaves
    // Time::Now() unchanged.
    const double heldAt = Time::Now();
    game.Wait(1);
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_TRUE(AdiveryHandler::OnAdiveryStuff());
    game.Wait(kWholeVideo);

    show();
    game.Go({"AdClose"});
    AdNetwork::Get().canShow = false;
    show();
    // One answer per request, in order: watched to the end, closed early, and none available. A
    // callback that ran twice would add an entry.
    EXPECT_EQ(answers, (std::vector{true, false, false}));
    EXPECT_FALSE(AdiveryHandler::OnAdiveryStuff());
    EXPECT_TRUE(AdiveryHandler::VideoStatus());
}

TEST_P(Advertising, InterstitialsComeAtEverySecondOpportunityAfterTheFirst) {
    std::string shown; // the menu's own entry was the first opportunity
    for (int opportunity = 2; opportunity <= 5; ++opportunity) {
        AdiveryHandler::Interstitial_Show();
        game.Wait(0.5);
        shown += game.CanTap("AdClose") ? "x" : "-";
        // An interstitial left open would still offer AdClose in the next round and be counted
        // there as a new one.
        if (game.CanTap("AdClose")) game.Go({"AdClose"});
    }
    EXPECT_EQ(shown, "-x-x");

    AdNetwork::Get().canShow = false;
    // One of two successive opportunities is due, so a pair of calls is sure to include an
    // attempt.
    for (int i = 0; i < 2; ++i) AdiveryHandler::Interstitial_Show();
    game.Wait(0.5);
    EXPECT_FALSE(AdiveryHandler::OnAdiveryStuff());

    AdNetwork::Get().canShow = true;
    Holder().firstTime = true;
    for (int i = 0; i < 2; ++i) AdiveryHandler::Interstitial_Show();
    EXPECT_FALSE(AdNetwork::Get().InFront());
}

TEST_P(Advertising, ABannerCanBeClickedAndAlwaysHidden) {
    AdiveryHandler::Banner_Show();
    game.Wait(0.5);
    game.Go({"AdBanner"});
    EXPECT_FALSE(AdiveryHandler::OnAdiveryStuff());
    Holder().SetNoAds(true);
    // Taking down the banner that is already up leaves the last check to depend on the second
    // Banner_Show alone.
    AdiveryHandler::Banner_Hide();
    AdiveryHandler::Banner_Show();
    EXPECT_FALSE(AdNetwork::Get().BannerShown());
}

TEST(HouseAd, ShowsOnlyAPictureThatCameOverHttp) {
    StoreSession game;
    EXPECT_TRUE(platform::Analytics::Get().collectsCrashes);
    const std::string file = game.Environment().dataFolder + "/house.png";
    ASSERT_TRUE(Image(4, 2, kWhite).SavePng(file));
    game.Server().Fake("", server::Reply{.body = platform::ReadFile(file).value()});
    // The file address names the same picture that the server hands out, so its scheme is the
    // reason for refusing it. The accepted case comes first, which also proves that a later
    // refusal takes the earlier picture down.
    const std::pair<std::string, bool> kCases[] = {
        {game.Server().Url() + "/", true}, {"file://" + file, false}, {game.Server().Url() + "/missing.png", false}};
    for (const auto& [address, shown] : kCases) {
        Adss::ins()->Initialize({.active = true, .linkAddress = "https://ruvo.example/", .imageAddress = address});
        game.Wait(1);
        EXPECT_EQ(game.CanTap("HouseAd"), shown) << address;
    }
}

} // namespace
} // namespace ruvo::store
