/*
 * Gives the leaderboard and the season rewards known data, either through a faked server reply or
 * through the account the game starts with. The tests then read the rows, the reward badge and the
 * player's balance. Points decide which rewards can be claimed, and a claim has to survive a
 * restart and a change of scene but not a new season.
 */
#include "game/menu/Leaderboard.h"

#include "MenuTest.h"
#include "engine/core/Json.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/AH_Holder.h"
#include "game/menu/Leaderboard_Item.h"
#include "game/menu/Leaderboard_SR_Items.h"
#include "game/menu/Leaderboard_SeasonRewards.h"
#include "game/playerdata/CF.h"
#include "play/LocalServer.h"

namespace ruvo {
namespace {

class LeagueSeason : public MenuTest {
protected:
    /// Opens the leaderboard on a list of that length whose second entry is the player.
    void ShowStandings(int entries, double secondsLeft) {
        // The list needs at least two entries, since the second is given the player's id. A
        // negative secondsLeft puts the end of the season in the past. The reply must be in place
        // before Ranking is tapped.
        Response_Pack_7 reply{.con = true};
        reply.leaderboard.Timer = CF::GetCurTime() + secondsLeft;
        reply.leaderboard.Lists.resize(entries);
        reply.leaderboard.Lists[1].uniqId = DH::ins()->serverData.uniqId;
        game->Server().Fake("Leaderboard", server::Reply{200, ToJson(reply)});
        Do("tap Ranking \n wait 1");
    }

    static std::vector<Leaderboard_Item*> ShownRows() {
        std::vector<Leaderboard_Item*> rows;
        for (Leaderboard_Item* row : Leaderboard::ins()->leaderItems) {
            if (IsShown(row)) rows.push_back(row);
        }
        return rows;
    }
    static int Badge() { return AH_Holder::ins()->CountOf(AH_Holder::kLeagueRewardsMenu); }
};

TEST_F(LeagueSeason, RowsShowPrizesAndThePlayerWhateverTheLengthOfTheList) {
    Start();
    ShowStandings(500, 3600);
    const auto rows = ShownRows();
    // The 500 entries fill every row object there is and no more; the rest of the list gets no
    // row.
    ASSERT_EQ(rows.size(), Leaderboard::ins()->leaderItems.size());
    EXPECT_EQ(rows[0]->rewardTxt->text, "2500");
    // Prizes end with the tenth row, so index 9 still has one and index 10 hides its panel.
    EXPECT_EQ(rows[9]->rewardTxt->text, "100");
    EXPECT_FALSE(IsShown(rows[10]->rewardPanel));
    EXPECT_EQ(rows[1]->bg_icon->color, (Color{1, 0.92156863f, 0.015686275f, 0.5f}));
    EXPECT_EQ(rows[0]->bg_icon->color.a, 0.15f);
    // The last digit is left open because the clock has been running since the reply was made:
    // 3600 seconds now read 00:59:5x.
    Do("expect 00:59:5 \n tap RankingPageBack");

    ShowStandings(3, -1);
    EXPECT_EQ(ShownRows().size(), 3u);
    EXPECT_TRUE(Sees("END OF SEASON"));
}

TEST_F(LeagueSeason, ARewardIsGrantedOnceWhenItsPointsAreReached) {
    Start(R"({"account": {"leagueData": {"points": 400}}})");
    // With 400 points the first two rewards are within reach and the third is not.
    EXPECT_EQ(Badge(), 2);
    Do("tap LeagueRewards \n wait 0.5 \n tap SeasonReward2 \n expect \"You need more trophies\" \n tap MessageClose");
    Do("tap SeasonReward1 \n wait 1 \n value res.gem 15");
    EXPECT_EQ(Badge(), 1);
    // The restart shows that the claim was saved: the second tap is refused and the gems stay at
    // 15.
    Do("restart \n wait menu \n wait 1 \n tap LeagueRewards \n wait 0.5");
    Do("tap SeasonReward1 \n expect \"Reward is already claimed\" \n value res.gem 15");
}

TEST_F(LeagueSeason, AClaimThatOutlivesTheMenuIsStillGranted) {
    Start(R"({"account": {"leagueData": {"points": 200}}})");
    Leaderboard_SeasonRewards::ins()->rewards[0]->Click();
    // The scene is replaced right after the click, with no game time in between, so the claim has
    // to finish without the menu that began it.
    Scenes::LoadNow(kMenuScene);
    Do("wait 1 \n value res.coin 32000");
}

TEST_F(LeagueSeason, ANewSeasonClearsTheClaims) {
    Start(R"({"account": {"leagueData": {"points": 200}}})");
    Do("tap LeagueRewards \n wait 0.5 \n tap SeasonReward0 \n wait 1");
    EXPECT_EQ(Badge(), 0);
    // The points stay at 200 and only the season number goes up, so the badge returns because the
    // claim belonged to the season before.
    Leaderboard_SeasonRewards::ins()->Initialize(DH::ins()->serverData.rewards.season + 1, 0, "", 200);
    game->Wait(1);
    EXPECT_EQ(Badge(), 1);
}

} // namespace
} // namespace ruvo
