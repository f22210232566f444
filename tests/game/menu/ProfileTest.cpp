/*
 * Changes the player's name and avatar through their dialogs, and checks the price, the limits and
 * what is kept when a change is refused. It also covers the request for a rating, which depends on
 * a stored count of data pushes. Prices rise from one renaming to the next, so the order of the
 * calls within a test matters.
 */
#include "MenuTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/menu/ChangeAvatar.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/TutorialHandler.h"
#include "platform/Desktop.h"

namespace ruvo {
namespace {

class Profile : public MenuTest {
protected:
    void Rename(const std::string& name, const char* button = "NameSave") {
        // After a refusal or a finished renaming the dialog may still be open, so it is opened
        // only when it is not already in sight.
        if (!Sees("NICKNAME")) Do("tap Nickname \n wait 0.5");
        ChangeNameHandler::ins()->nameInput->SetValue(name);
        game->Tap(button);
    }
    static std::string Name() { return DH::ins()->playerData.profile.nickName; }
    static int Gems() { return DH::ins()->playerData.res.gem; }
};

TEST_F(Profile, TheFirstNameIsFreeCannotBeSkippedAndEndsTheTutorial) {
    Start(R"({"doneTutorial": false, "prefs": {"tutorial_all": "12", "NewPlayer": 0}})");
    Do("tap HintOk \n wait 0.5");
    EXPECT_FALSE(game->CanTap("NameCancel") || game->CanTap("NameVideo"));
    Do("type abc \n tap NameSave \n expect \"The entered name must be between 4 and 14 words\" \n tap MessageClose");
    // The refused \"abc\" is still in the field, so one more letter makes the four that are
    // needed.
    Do("tap NameField \n type d \n tap NameSave \n expect \"READY TO ROLL\"");
    EXPECT_EQ(Name(), "abcd");
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(DH::ins()->DoneTutorial() && TutorialHandler::Get(TutorialStep::kFinished));
}

TEST_F(Profile, NamesAreMeasuredInCharactersAndDrawnWithoutMarkup) {
    Start(R"({"res": {"gem": 1000}})");
    // The first name has three characters but six bytes in UTF-8, so a count of bytes would let it
    // through. The third has exactly 14 characters in 26 bytes and must be accepted; the 15 digits
    // are one too many.
    const std::pair<std::string, bool> names[] = {
        {"علی", false}, {"123456789012345", false}, {"راننده شماره ۱", true}, {"<size=300>Bob", true}};
    for (const auto& [name, accepted] : names) {
        Rename(name);
        EXPECT_EQ(Name() == name, accepted) << name;
        if (!accepted) Do("tap MessageClose");
    }
    EXPECT_TRUE(Sees("<size=300>Bob"));
}

TEST_F(Profile, ThePriceClimbsAndTheVideoGoesAwayAboveFourGems) {
    Start(R"({"res": {"gem": 40}})");
    Do("wait 3");
    // The first change is paid for with a video and leaves the 40 gems alone. The next two cost 5
    // and 25, which leaves 10. The fourth costs more than that, so the name stays and the shop
    // opens.
    Rename("by video", "NameVideo");
    game->Wait(7);
    EXPECT_EQ(Name(), "by video");
    EXPECT_EQ(Gems(), 40);

    Do("wait 5 \n tap Nickname \n wait 0.5");
    EXPECT_FALSE(game->CanTap("NameVideo"));
    Rename("for five");
    Rename("for 25");
    EXPECT_EQ(Gems(), 10);
    Rename("for 100");
    EXPECT_EQ(Name(), "for 25");
    EXPECT_EQ(Panel(), MenuPanel::Shop);
}

TEST_F(Profile, AnAvatarIsOnlyAPreviewUntilItIsPaidFor) {
    Start(R"({"res": {"coin": 2500}, "leagueData": {"avatar": 99}})");
    Do("tap Avatar \n wait 0.5 \n tap Avatar3 \n tap AvatarCancel");
    // Cancelling drops the previewed avatar 3.
    EXPECT_EQ(ChangeAvatar::ins()->tempAvatar, 0);
    Do("tap Avatar \n wait 0.5 \n tap Avatar7 \n tap AvatarSave \n expect \"Avatar changed successfully\" \n tap "
       "MessageClose");
    // Avatar 7 took 2000 of the 2500 coins. Avatar 2 cannot be paid for with the remaining 500,
    // and the restart shows that the preview was not saved.
    Do("tap Avatar \n wait 0.5 \n tap Avatar2 \n tap AvatarSave \n restart \n wait menu");
    Do("value leagueData.avatar 7 \n value res.coin 500");
}

TEST_F(Profile, TheRatingIsAskedAtEveryTenthPushUntilItIsGiven) {
    Start("{}", "myket");
    const auto pushesUntilAsked = [](int most) {
        int pushes = 0;
        // Counts the pushes until the rating panel appears and gives up at most, so a result equal
        // to most means that it was not seen before the limit.
        for (; pushes < most && !IsShown(ContactHandler::ins()->commentPanel); ++pushes) DH::ins()->InitializeData(0);
        return pushes;
    };
    DH::ins()->playerData.noAds = true;
    EXPECT_EQ(pushesUntilAsked(30), 9); // the start was the first
    Do("wait 0.5 \n tap RateLater \n tap MessageClose");
    EXPECT_EQ(pushesUntilAsked(30), 10);
    Do("wait 0.5 \n tap RateNow");
    EXPECT_THAT(platform::OpenedLinks(), testing::ElementsAre("myket://comment?id=com.quelmora.ruvo"));
    // Once the rating has been given, twelve further pushes pass without a question, two more than
    // the usual interval.
    EXPECT_EQ(pushesUntilAsked(12), 12);
}

TEST_F(Profile, DecliningToRateSaysMessageSentAndTheMailSubjectIsEncoded) {
    // With nine pushes on record, the one made at the start is the tenth, so the panel is open at
    // once.
    Start(R"({"prefs": {"comment": 9}})");
    Do("tap RateLater \n expect \"Message sent\"");
    ContactHandler::ins()->ContactUs();
    EXPECT_THAT(platform::OpenedLinks(), testing::ElementsAre(testing::EndsWith("?Subject=Hi%20fromgoogleplay%20v1")));
}

} // namespace
} // namespace ruvo
