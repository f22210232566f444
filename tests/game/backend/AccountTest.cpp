/*
 * Plays the game by script against a local server and follows a player's account through sign-up,
 * sign-in, recovery by mail, invitations, the weekly draw and linking with game services. The
 * helpers type into fields, tap buttons and close the message that answers. Reinstall wipes the
 * device but leaves the server alone, so what comes back afterwards has come from the server.
 * Tests steer the server with Fake and Delay, read what it received with Bodies and change its
 * accounts with Edit. Ids that are needed later are read before a Reinstall, since the new install
 * has a player of its own.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "game/backend/GoogleSignIn.h"
#include "game/backend/Referral.h"
#include "game/gameplay/GP.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "platform/Desktop.h"
#include "platform/Mail.h"
#include "platform/Prefs.h"
#include "play/LocalServer.h"
#include "play/ReadyPlayer.h"
#include "play/Shortcuts.h"
#include "support/Process.h"

namespace ruvo {
namespace {

using play::Session;
using testing::HasSubstr;

/// Replaces what a field holds by typing.
void Enter(Session& game, const std::string& field, const std::string& text) {
    // Typing adds to what a field holds, so it is emptied first.
    Scenes::Find(field)->Get<ui::TextField>()->SetValue({});
    game.Do(Format("tap {} \n type \"{}\"", field, text));
}

/// Taps a button, and reads and closes the message that answers it.
void Answered(Session& game, const std::string& button, const std::string& message) {
    // The message must come within a second. It is closed here, so each call has to find its own
    // message and cannot take an earlier one for it.
    game.Do(Format("tap {} \n expect \"{}\" within 1 \n wait 0.5 \n tap MessageClose", button, message));
}

// Starts from the menu, so the game must be there or on its way.
void OpenAccountPage(Session& game, const std::string& tab) {
    game.Do(
        Format("wait menu \n tap Settings \n wait 1 \n tap SettingsAccount \n wait 0.5 \n tap {} \n wait 0.5", tab));
}

void SignUp(Session& game) {
    OpenAccountPage(game, "SignUpTab");
    // The capitals are deliberate: the account is kept under the address in lower case, and later
    // steps write it in yet other ways. The password has five characters, the fewest that are
    // accepted.
    Enter(game, "SignUpEmail", "A@B.co");
    Enter(game, "SignUpPassword", "12345");
    Answered(game, "SignUp", "Done successfully");
}

/// The game is installed anew, on this or another device; with `ready`, its tutorial has been played.
void Reinstall(Session& game, const std::string& device, bool ready) {
    game.Restart([&] {
        // Only the device's own data goes. The server and its accounts stay.
        std::filesystem::remove_all(game.Environment().dataFolder);
        game.Environment().deviceId = device;
        if (!ready) return;
        // Putting the ready player in place needs a Run and an installed platform, in this order.
        // This Run ends with the callback, and the game then starts with its own.
        const ruvo::Run installer;
        platform::Install(game.Environment());
        play::InstallReadyPlayer("{}", &game.Server());
    });
}

// Coins, a car and chests that a new player does not have, so a test can tell this account from
// the 30000 coins of a fresh install.
constexpr const char* kCollector = R"({"res": {"coin": 4321}, "cars": {"9": {"car": 1}},
                                       "account": {"leagueData": {"chests": {"chests": [0, 3, 0]}}}})";

TEST(Account, SigningUpChecksLowersAndLocks) {
    Session game({.player = "{}"});
    OpenAccountPage(game, "SignUpTab");
    // There is nothing to save under until the player has signed up.
    EXPECT_FALSE(game.CanTap("SaveOnServer"));
    Enter(game, "SignUpEmail", "A@B");
    Answered(game, "SignUp", "The entered format is not correct");
    Enter(game, "SignUpEmail", "A@B.co");
    Enter(game, "SignUpPassword", "1234");
    // The password is not readable until the eye is tapped.
    game.Do("absent 1234 \n tap SignUpPasswordEye \n expect 1234");
    Answered(game, "SignUp", "Password must contain at least 5 characters");
    // Both faulty entries were refused on the device, without a request.
    EXPECT_TRUE(game.Server().Bodies("SendData").empty());

    Enter(game, "SignUpPassword", "12345");
    Answered(game, "SignUp", "Done successfully");
    EXPECT_EQ(FromJson<Pack_2>(game.Server().Bodies("SendData").at(0))->sd.email, "a@b.co");
    // After signing up, address and button are locked and the password is not on the screen any
    // more.
    EXPECT_FALSE(game.CanTap("SignUp") || game.CanTap("SignUpEmail") || Session::Sees("12345"));
    Answered(game, "SaveOnServer", "Data was successfully saved on the server");

    game.Do("tap DetailsTab \n wait 0.5");
    Enter(game, "FullName", "سارا");
    // Ten digits are one too few; the eleven below are accepted.
    Enter(game, "PhoneNumber", "0912345678");
    Answered(game, "SaveDetails", "The entered format is not correct");
    Enter(game, "PhoneNumber", "09123456789");
    Answered(game, "SaveDetails", CF::Messages(Msg::kDetailsSaved));
    game.Restart();
    EXPECT_EQ(game.Server().Bodies("SendPlayerData").size(), 2u) << "quitting saves on the server";
    game.WaitForMenu();
    EXPECT_EQ(DH::ins()->serverData.realName, "سارا");
}

TEST(Account, ASignUpThatIsNeverAnsweredGivesUpAndKeepsNothing) {
    Session game({.player = "{}"});
    OpenAccountPage(game, "SignUpTab");
    Enter(game, "SignUpEmail", "a@b.co");
    Enter(game, "SignUpPassword", "12345");
    // Far longer than the game waits, so no answer arrives while the script runs.
    game.Server().Delay("SendData", 60);
    // The two checks close in on the time limit: after 14.5 seconds there is no message yet, and
    // it has to come within the next second. Once it is closed, no second message about the
    // connection may follow.
    game.Do(R"(tap SignUp
               wait 14.5
               absent "Something went wrong"
               expect "Something went wrong, please try again" within 1
               wait 0.5
               tap MessageClose
               wait 0.5
               absent "could not be established"
               value profile.email "")");
    EXPECT_TRUE(game.CanTap("SignUp")) << "the overlay is gone";
}

TEST(Account, AFreshInstallOffersTheDevicesAccount) {
    Session game({.player = kCollector});
    SignUp(game);
    const std::string id = Session::Value("uniqId"), device = CF::GetDeviceId();

    // The same device id without a finished tutorial: the game has to recognise the device and
    // offer its account before anything else.
    Reinstall(game, device, false);
    game.Do("expect \"WELCOME BACK\" within 2 \n wait 5");
    // A wrong password is answered with a message and leaves the form open for another try.
    Enter(game, "LoadPassword", "54321");
    Answered(game, "LoadAccount", "Password is incorrect");
    Enter(game, "LoadPassword", "12345");
    Answered(game, "LoadAccount", "Login was successful");
    game.Do("wait menu \n value res.coin 4321 \n value cars.9.car 1 \n wait 10 \n tap Garage");
    EXPECT_EQ(platform::Prefs::GetString(kTutorialStepKey), "15");

    // Wiped once more, the device is offered the account again. Declining it gives a new player
    // with the starting coins and gems and another id, and no part of the old account.
    Reinstall(game, device, false);
    game.Do(
        "wait 2 \n tap DeclineAccount \n wait 1 \n value res.coin 30000 \n value res.gem 10 \n value isSynced true");
    EXPECT_NE(Session::Value("uniqId"), id);
}

TEST(Account, SigningInOnAnotherDeviceBringsEverythingButNeverHalfAnAccount) {
    Session game({.player = kCollector});
    SignUp(game);
    // With another device id the server has no account to offer, so the player has to sign in by
    // hand.
    Reinstall(game, "tablet", true);
    OpenAccountPage(game, "SignInTab");
    Enter(game, "SignInEmail", "a@B.CO");
    Enter(game, "SignInPassword", "12345");
    // Three replies that cannot be used: one without any data, one whose player data is broken
    // though its other half is readable, and one that is not JSON. After each, the car and coins
    // of the present player must be untouched.
    for (const char* body :
         {R"({"con": true})", R"({"con": true, "sd": {"uniqId": "7"}, "pd": {"cars": [{}]}})", "<html>"}) {
        game.Server().Fake("LoadDataWithEmailAndPassword", server::Reply{.body = body});
        Answered(game, "SignIn", "Something went wrong, please try again");
        game.Do("value cars.4.car 1 \n value res.coin 30000");
    }
    // Takes the prepared reply away, and the server answers for itself again.
    game.Server().Fake("LoadDataWithEmailAndPassword", std::nullopt);
    Answered(game, "SignIn", "Login was successful");
    // The account's coins and car survive a restart, while the device id stays that of the tablet
    // and is not taken from the account.
    game.Do("restart \n wait menu \n value res.coin 4321 \n value cars.9.car 1 \n value deviceId tablet");
    EXPECT_EQ(DH::ins()->serverData.leagueData.chests.chests[1], 3);
}

TEST(Account, RecoveryMailGoesOnlyToATrustedServer) {
    const platform::TemporaryFolder mailbox;
    const auto salt = GameData::Load().keySalt;
    test::Process mailServer({"/usr/bin/python3", test::TestFile("game/backend/mail_server.py"), mailbox.Path(),
                              "recovery@ruvo.example", "4711" + salt[0] + "secret" + salt[1] + "4711"});
    // The mail server tells its port in its first line of output, so reading that line also waits
    // until it has got this far.
    const int port = ParseInt(mailServer.ReadLine()).value();
    // Reads the file anew on each call and gives an empty text as long as there is no mail.
    const auto received = [&] { return platform::ReadFile(mailbox.Path() + "/mail").value_or(""); };

    Session game({.player = "{}", .serverConfig = R"({"host": {"recoveryPassword": "secret"}})"});
    SignUp(game);
    Reinstall(game, "tablet", true);
    // Restarts the game with the given mail settings, asks for the recovery mail and tells whether
    // the button can be tapped again: after a failure it can, after a success it cannot.
    const auto recover = [&](const platform::MailSettings& settings, const std::string& message) {
        game.Restart([&] { game.Environment().settings.mail = settings; });
        OpenAccountPage(game, "RecoverTab");
        Enter(game, "RecoverEmail", "A@b.co");
        Answered(game, "RecoverByEmail", message);
        return game.CanTap("RecoverByEmail");
    };
    const std::string certificate = mailbox.Path() + "/certificate.pem";
    // This port is not the one that the mail server opened.
    EXPECT_TRUE(recover({"127.0.0.1", 1, "4711", certificate}, "Something went wrong"));
    // The right port but no certificate to check the server against: the game must give up before
    // any mail is handed over, as the empty mailbox shows.
    EXPECT_TRUE(recover({"127.0.0.1", port, "4711", ""}, "Something went wrong"));
    EXPECT_EQ(received(), "");
    EXPECT_FALSE(recover({"127.0.0.1", port, "4711", certificate}, "Done successfully"));
    EXPECT_THAT(received(), testing::StartsWith("recovery@ruvo.example -> a@b.co\n"));
    EXPECT_THAT(received(), HasSubstr("Subject: Recovery Password\r\n"));
    // The first and the last subject are the same one, so the mailbox holds a single mail.
    EXPECT_EQ(received().find("Subject:"), received().rfind("Subject:")) << "one mail";
    EXPECT_THAT(received(), testing::EndsWith("Your Email Is:  a@b.co\r\nYour Password Is:  12345\r\n"));

    platform::Mail mail{"recovery@ruvo.example", "4711" + salt[0] + "secret" + salt[1] + "4711",
                        "a@b.co>\r\nRCPT TO:<x@y.z", "s", "x\n.\nQUIT"};
    // The line break in the recipient would start a further SMTP command with a second recipient,
    // so the mail must be refused as a whole.
    EXPECT_FALSE(platform::SendMail(mail));
    mail.to = "a@b.co";
    EXPECT_TRUE(platform::SendMail(mail));
    // In SMTP a line with a lone dot ends the message. The text has to arrive whole, with its dot
    // and with QUIT as plain words, and with each line break sent as CR LF.
    EXPECT_THAT(received(), testing::EndsWith("x\r\n.\r\nQUIT\r\n"));
}

TEST(Invitation, AFriendsCodeCountsOnceForBoth) {
    Session game({.player = "{}"});
    // The id doubles as the invitation code, and this player becomes the friend who invites.
    const std::string inviter = Session::Value("uniqId");
    Reinstall(game, "tablet", true);
    game.Do("wait menu \n tap InviteFriends \n wait 1 \n expect 0/10");
    const std::string own = Session::Value("uniqId");
    Answered(game, "ShareCode", "clipboard");
    EXPECT_THAT(platform::SharedText(), testing::EndsWith("to get 10 free Gold\n" + own));

    game.Tap("InviteCode");
    // The field must pick the code out of the whole invitation, which ends in it, even with a line
    // break behind it.
    Input::Get().Paste(platform::SharedText() + "\r\n");
    game.Frame();
    EXPECT_EQ(Referral::ins()->invetedIF->Value(), own) << "pasting the whole invitation enters its code";

    // A code of the wrong form and the player's own code are refused with different messages.
    Enter(game, "InviteCode", "123456789");
    Answered(game, "SendCode", "The entered format is not correct");
    Enter(game, "InviteCode", own);
    Answered(game, "SendCode", "Your invitation code is not correct");
    Enter(game, "InviteCode", inviter);
    // The gift of 10 comes on top of the 10 gems that a player starts with.
    game.Do("tap SendCode \n wait 1 \n tap MessageClose \n tap GiftOk \n value res.gem 20");
    // With field and button gone, no second code can be entered.
    EXPECT_FALSE(game.CanTap("InviteCode") || game.CanTap("SendCode"));

    DH::ins()->playerData.uniqId = inviter; // signed in on this device
    // The account was made on the first device, so the server's record has to be moved to this one
    // as well.
    game.Server().Backend().Edit(inviter, [](server::Account& account) { account.sd.deviceId = CF::GetDeviceId(); });
    // The restart below reads the player from the device, so the changed id has to be saved first.
    DH::ins()->Save();
    game.Do("restart \n wait menu \n tap InviteFriends \n expect 1/10 within 1");
}

/// Plays a mission of the free ride with the autopilot until it ends.
void FinishMission(Session& game, GP_Type type) {
    constexpr int kLongest = 200; // seconds
    play::StartMission(type);
    play::WaitForGreenLight(game);
    game.SetAutopilot(true);
    // Stops when the mission ends or after 200 waits of a second, so a mission that hangs cannot
    // hold up the test for ever. The autopilot takes over only at the green light and is switched
    // off in either case.
    for (int i = 0; i < kLongest && GP::MissionRunning(); ++i) game.Wait(1);
    game.SetAutopilot(false);
}

TEST(WeeklyDraw, AnElevenCharacterNumberEarnsAnEntryForEachMissionFromTheNextMenuOn) {
    Session game({.player = "{}"});
    game.Do("wait menu \n tap WeeklyDraw \n wait 1 \n expect 0900***0141");
    // Three letters are too few for a name; the four below are enough.
    Enter(game, "DrawName", "رضا");
    Answered(game, "DrawRegister", "Your name is too short");
    Enter(game, "DrawName", "Reza");
    Enter(game, "DrawPhone", "0912345678");
    Answered(game, "DrawRegister", "Format is Incorrect");
    Enter(game, "DrawPhone", "09123456789");
    Answered(game, "DrawRegister", CF::Messages(Msg::kDrawRegistered));
    EXPECT_FALSE(game.CanTap("DrawRegister"));
    game.Tap("DrawBack");

    play::EnterFreeRide(game);
    FinishMission(game, GP_Type::speed);
    EXPECT_TRUE(game.Server().Bodies("SetGiftData").empty()) << "the next configuration reply registers the player";

    const auto reopen = [&game] {
        // The restart matters: the game asks for its configuration anew, and with that reply the
        // registration reaches the server.
        game.Do("restart \n wait menu \n wait 1");
        while (game.CanTap("MessageClose")) game.Tap("MessageClose"); // the quests that the missions achieved
        game.Do("tap WeeklyDraw \n wait 1");
    };
    reopen();
    // The number comes back from the registration, and the button stays locked.
    game.Expect("09123456789");
    EXPECT_FALSE(game.CanTap("DrawRegister"));
    game.Tap("DrawBack");
    play::EnterFreeRide(game);
    play::StartMission(GP_Type::survival);
    play::WaitForGreenLight(game);
    // Leaves the mission through the pause menu before it is finished.
    game.Do("tap HudPause \n wait 1 \n tap PauseMainMenu \n wait 5");
    EXPECT_TRUE(game.Server().Bodies("SetGiftData").empty()) << "a surrender earns none";
    game.Do("tap EndContinue \n wait 1");
    // This one is driven to its end, and the message about the point has to come before 200
    // seconds are over.
    play::StartMission(GP_Type::speed);
    game.Do("autopilot on \n expect \"One Point Added To Your Weekly Gift\" within 200");
    game.Server().Backend().Edit(Session::Value("uniqId"), [](server::Account& account) {
        // One point from the speed mission before the restart and one from the mission just
        // finished; the one given up adds nothing.
        EXPECT_EQ(account.draw->points, 2);
        // Twelve characters, one more than a registration is recognised by.
        account.draw->number = "091234567890";
    });

    // A longer number is accepted when typed, but the player does not count as registered with it.
    reopen();
    EXPECT_TRUE(game.CanTap("DrawRegister"));
}

TEST(GameServices, LinkOnceThenConfirmOnASecondInstall) {
    Session game({.player = kCollector});
    OpenAccountPage(game, "SignUpTab");
    // The outcome set here decides how the next sign-in to the game services ends.
    platform::GameServices::Get().outcome = platform::SignInStatus::Canceled;
    Answered(game, "LinkGameServices", "Sign in error: Canceled");
    platform::GameServices::Get().outcome = platform::SignInStatus::Success;
    // The sign-in itself succeeds now, but the server fails, and the link must not be made.
    game.Server().Fake("LoadDataWithGoogleServiceRequest", server::Reply{server::Reply::kServerError});
    Answered(game, "LinkGameServices", "Something went wrong, please try again");
    game.Server().Fake("LoadDataWithGoogleServiceRequest", std::nullopt);
    Answered(game, "LinkGameServices", "Data was successfully saved on the server");
    game.Expect("CONNECTED");
    // Once connected, the same button signs out.
    Answered(game, "LinkGameServices", "Signed out successfully");

    // The same device with a new player, whose 30000 coins differ from the 4321 of the linked
    // account.
    Reinstall(game, CF::GetDeviceId(), true);
    OpenAccountPage(game, "SignUpTab");
    // The server already knows an account for this sign-in. Loading it would replace the present
    // player, so the game asks for a word first.
    game.Do("tap LinkGameServices \n wait 1");
    // The space in front makes the word wrong, and the player's coins must still be there after
    // the refusal.
    Enter(game, "ConfirmWord", " CONFIRM");
    Answered(game, "SyncAccount", "Please type CONFIRM");
    game.Do("value res.coin 30000");
    // Small letters are accepted, and only now does the linked account replace the player.
    Enter(game, "ConfirmWord", "confirm");
    game.Do("tap SyncAccount \n wait 1 \n tap MessageClose \n value res.coin 4321 \n expect CONNECTED");
    EXPECT_TRUE(game.CanTap("SignUp")) << "an account without an e-mail can still get one";
}

} // namespace
} // namespace ruvo
