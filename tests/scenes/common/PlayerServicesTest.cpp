/*
 * Runs the whole game in a play session and checks what surrounds a player's data: the first save,
 * registration with the server, purchases, messages, reminders and the end of VIP. A test sets up
 * a session from player data, flags or faked server replies, lets time pass, then reads the result
 * through the game's singletons, its saved values or its screen. Those singletons belong to the
 * running game, so a test first waits for the menu or the first save before it uses them. Requests
 * reach the session's own server, whose log shows what the game sent.
 */
#include <gmock/gmock.h>

#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "game/backend/Sign.h"
#include "game/menu/PanelsHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/playerdata/SaveFile.h"
#include "game/store/ShopPanelHandler.h"
#include "platform/Desktop.h"
#include "platform/Prefs.h"
#include "platform/Reminders.h"
#include "play/LocalServer.h"
#include "play/Session.h"

namespace ruvo {
namespace {

using play::Session;
using testing::ElementsAre;

void AwaitFirstSave(Session& game) {
    ASSERT_TRUE(game.WaitUntil([] { return DH::ins()->firstSave; }, 10));
}

// Checks the text first, since that waits up to a second for the panel to appear; the colour is
// then read from the shown message. The panel is closed at the end, so that a following check
// doesn't meet the old text.
void ExpectRedMessage(Session& game, const std::string& text) {
    game.Expect(text, 1);
    EXPECT_EQ(Notification::ins()->descriptionTxt->color, (Color{1, 0, 0, 1}));
    game.Wait(0.5);
    game.Tap("MessageClose");
}

// Compares clips, not effect numbers: two effects that share a clip can't be told apart here.
bool Sounding(int effect) {
    const SFXHandler& effects = *SFXHandler::ins();
    const auto& playing = effects.audioSource->Playbacks();
    return std::any_of(playing.begin(), playing.end(),
                       [&](const auto& one) { return one.clip == effects.clips[effect]; });
}

TEST(FirstStart, WithoutAServerMakesALocalPlayer) {
    Session game({.flags = {.server = "none"}});
    AwaitFirstSave(game);
    game.Do(R"(value res.coin 30000
               value res.gem 10
               value silverTicket.ticket 2
               value gas.count 14
               value profile.nickName NewPlayer
               value boughtCar false
               value isSynced false)");
    // The values above are read from the running game; this line shows that the save also reached
    // the disk and can be read back.
    EXPECT_TRUE(SaveFile::ReadPlayer(platform::DataPath("VovavEred.dat"), platform::GetSettings()));
    EXPECT_EQ(platform::Prefs::GetString("tutorial_all"), "0");
}

TEST(FirstStart, RegistersAnUnknownDevice) {
    Session game;
    AwaitFirstSave(game);
    std::vector<std::string> methods;
    for (const auto& request : game.Server().Requests()) {
        // An empty method counts only as the very first request, and opponent searches never
        // count. For example "", "InitializeData", "", "FindOpponent", "SendData" gives "",
        // "InitializeData", "SendData".
        if (request.method != "FindOpponent" && (methods.empty() || !request.method.empty())) {
            methods.push_back(request.method);
        }
    }
    EXPECT_THAT(methods, ElementsAre("", "InitializeData", "SendData"));

    const JsonValue sent = JsonValue::Parse(game.Server().Bodies("SendData").at(0)).value();
    EXPECT_TRUE(sent.Find("overAccount")->AsBool());
    EXPECT_EQ(sent.Find("pd.cars")->Items().size(), 70u);
    EXPECT_EQ(sent.Find("sd.marketName")->AsText(), "googleplay");
    EXPECT_EQ(game.Value("uniqId").size(), 10u);
    EXPECT_EQ(game.Value("isSynced"), "true");
}

TEST(FirstStart, AKnownDeviceIsOfferedItsAccountAndDecliningMakesANewOne) {
    Session game;
    game.Server().Fake("InitializeData", server::Reply{200, R"({"con":true,"msg":7,"uniqId":"1234567890"})"});
    // A fixed wait, because the point is that nothing happens: while the offer stands open, no
    // first save may be made.
    game.Wait(8);
    EXPECT_FALSE(DH::ins()->firstSave);
    EXPECT_EQ(Sign::ins()->temp, "1234567890");

    game.Tap("NO, THANKS");
    AwaitFirstSave(game);
    EXPECT_EQ(game.Value("isSynced"), "true");
    const std::string id = game.Value("uniqId");
    // Gathers over all visited objects, so a later text without the id can't undo a hit. The whole
    // plain text must equal the id; an id inside a longer sentence doesn't count.
    bool shownAsCode = false;
    Scenes::Visit(
        [&](Object& object) { shownAsCode |= object.Get<ui::Text>() && object.Get<ui::Text>()->Plain() == id; });
    EXPECT_TRUE(shownAsCode);
}

TEST(FirstStart, SurvivesAServerThatFailsHalfWay) {
    // Each failure gets a session of its own, so the second case also begins as a first start. The
    // game must still save and count the account as created, but not as synced.
    for (const char* method : {"InitializeData", "SendData"}) {
        Session game;
        game.Server().Fake(method, server::Reply{500, "{}"});
        AwaitFirstSave(game);
        game.Do("value accountCreated true \n value isSynced false");
    }
}

TEST(PlayerServices, ABoughtAndTunedCarOutlivesARestart) {
    Session game({.player = R"({"res": {"coin": 50000}})"});
    game.WaitForMenu();
    DH::ins()->BuyCar(1, 17000);
    // The key is kept before the restart, as the car on view may differ afterwards. If car 1 is on
    // view it reads "cars.1.stats.nitro".
    const std::string tuned = "cars." + std::to_string(DH::ins()->ViewedCar()) + ".stats.nitro";
    DH::ins()->Tun_CarNitro(1000);

    PanelsHandler::ins()->Do(MenuPanel::Shop);
    EXPECT_EQ(PanelsHandler::ins()->curId, MenuPanel::Shop);
    game.Do("wait 1 \n key Escape \n wait 0.1");
    EXPECT_EQ(PanelsHandler::ins()->curId, MenuPanel::Main);

    // 50,000 coins less 17,000 for the car and 1,000 for the nitro leave 32,000, so the sum is
    // right only if both purchases were saved.
    game.Do("restart \n wait menu \n expect 32,000 within 3 \n value cars.1.car 1 \n value curCar 1");
    EXPECT_EQ(game.Value(tuned), "1");
}

TEST(PlayerServices, AShortPurseSaysSoAndGemsLeadToTheShop) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    EXPECT_FALSE(DH::ins()->BudgetChecker(9'000'000, true));
    // Asked before ExpectRedMessage lets time pass, in which a short effect could end.
    EXPECT_TRUE(Sounding(Sfx::kCannotPay));
    ExpectRedMessage(game, "You don't have enough money, go to the store to buy more");
    EXPECT_EQ(PanelsHandler::ins()->curId, MenuPanel::Main);

    EXPECT_FALSE(DH::ins()->Gem_BudgetChecker(9'000'000, false));
    ExpectRedMessage(game, "You don't have enough gold, go to the store to buy more");
    // Closing the message about coins left the menu where it was; closing the one about gems must
    // open the shop.
    EXPECT_EQ(PanelsHandler::ins()->curId, MenuPanel::Shop);
    ASSERT_TRUE(ShopPanelHandler::ins());
    EXPECT_EQ(ShopPanelHandler::ins()->lastId, 2);
}

TEST(PlayerServices, TheMessagePanelShowsOnlyTheLastMessageInItsColour) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    const Notification& panel = *Notification::ins();
    Notification::Do(Notification::kFailure, CF::Messages(26), true);
    // Sent with no frame between the two, so the second must replace the whole first message:
    // text, colour, icon and the contact and retry buttons.
    Notification::Do(Notification::kSuccess, CF::Messages(3));
    game.Do("wait 0.5 \n expect \"Done successfully\" \n absent \"enough money\"");
    EXPECT_EQ(panel.descriptionTxt->color, (Color{0, 0.45f, 0, 1}));
    EXPECT_TRUE(IsShown(panel.successIcon) && !IsShown(panel.failureIcon));
    EXPECT_FALSE(game.CanTap("MessageContact") || game.CanTap("MessageRetry"));

    Notification::Do(Notification::kFailure, CF::Messages(28), true);
    game.Do("wait 0.5 \n tap MessageContact \n wait 0.1");
    EXPECT_THAT(platform::OpenedLinks(), ElementsAre(testing::StartsWith("mailto:")));
    EXPECT_TRUE(game.CanTap("MessageRetry") && IsShown(panel.failureIcon));
    game.Do("key Escape \n wait 0.5 \n absent \"Contact To Support\"");
}

TEST(PlayerServices, LeavingSchedulesRemindersAndReturningCancelsThem) {
    Session game({.player = "{}"});
    game.WaitForMenu();
    PlayerData& player = DH::ins()->playerData;
    // The reference reaches the live data. The ticket and the car chest lie 50 and 700 seconds
    // ahead and give those delays, and a tank of 12 is full after 1200. The other chest is due
    // already, so it must add no reminder.
    player.gas.count = 12;
    player.silverTicket.time = CF::GetCurTime() + 50;
    player.freeChestTimer = CF::GetCurTime();
    player.freeCarChestTimer = CF::GetCurTime() + 700;

    game.SetMinimised(true);
    std::vector<std::string> pending;
    for (const auto& r : platform::Reminders::Pending()) {
        pending.push_back(std::to_string(int(r.delay)) + " " + r.title + ": " + r.text);
    }
    EXPECT_THAT(pending, ElementsAre("50 Free Ticket: Your free ticket is ready to claim, tap to claim!",
                                     "700 Free Chest: Your free car pack chest is ready to open",
                                     "1200 Tank is full: Your tank is full already, lets race!"));
    game.SetMinimised(false);
    EXPECT_TRUE(platform::Reminders::Pending().empty());
}

TEST(PlayerServices, AVipEndThatHasPassedIsAnnounced) {
    const std::string marker = std::to_string(GameData::Load().vipChecker[0]);
    // The second is an old file's doubled stamp, which lies in the past once it is mended.
    for (const char* end : {"1000", "80000000001"}) {
        // The marker comes from the game data, since isVip must hold that number for the VIP to
        // count. The first case reads {"vip": {"isVip": marker, "length": 1000}}.
        Session game({.player = R"({"vip": {"isVip": )" + marker + R"(, "length": )" + end + "}}"});
        game.WaitForMenu();
        ExpectRedMessage(game, "Your VIP has expired");
        EXPECT_FALSE(IsShown(PanelsHandler::ins()->vipObject));
        EXPECT_FALSE(DH::ins()->GetVip());
    }
}

} // namespace
} // namespace ruvo
