/*
 * Builds the dialog for inviting friends, with the player's own code in one half and the entry for
 * a friend's code in the other. A Referral component is created first and receives references to
 * the labels, the field and the button; presses on SHARE and REDEEM go to its methods. A tool
 * button in the menu shell opens the dialog.
 */
#include "game/backend/Referral.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

// Builds what the two halves have in common, a tinted panel with a picture and a heading, and
// returns the column so that the caller's widgets follow below. Both panels grow, so they share
// the row.
Object& Half(Object& row, const char* name, Color hue, ui::Sprite picture, const kit::Words& title) {
    Object& column = kit::Column(kit::Panel(row, name, Grow(), kit::Washed(hue)), Fill(30), 18, ui::Align::Center);
    kit::Picture(column, std::move(picture), Item(0, 150));
    kit::Label(column, title, Item(0, 52), kit::kHeading);
    return column;
}

} // namespace

void BuildInvitationDialog(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("Invitation");
    auto& invitation = handlers.Add<Referral>();
    handlers.Add<ShareButton>();
    // `handlers` is itself a reference, so the close handler captures the object it names and
    // stays valid after this function returns. It finds the dialog by name: "Invite" must be the
    // same in both places.
    const auto dialog = kit::MakeDialog(&handlers, "Invite",
                                        {.title = {"INVITE FRIENDS", "دعوت از دوستان"},
                                         .icon = "account-multiple-plus",
                                         .size = {1360, 780},
                                         .onClose = [&handlers] { SetShown(handlers.Find("Invite"), false); },
                                         .hasButtons = false});
    // Opens through a Ref to the dialog's root, captured by value because `dialog` is a local.
    shell.AddTool("InviteFriends", "account-multiple-plus",
                  [panel = Ref<Object>(dialog.root)] { SetShown(panel, true); });
    Object& row = kit::Row(dialog.body, Fill());

    Object& own =
        Half(row, "OwnCode", kit::kInfo, art::MedallionPicture("share-variant", 0x2F8BFF), {"YOUR CODE", "کد دعوت تو"});
    // The dashes hold the place until Referral writes a code.
    invitation.yourCode_txt = kit::Label(kit::Shape(own, Item(0, 84), kit::kWell).Owner(), "- - -", Fill(),
                                         kit::kTitle.Sized(48).Colored(kit::kAccent).Plain());
    // The plate uses the text colour as its background, hence the dark colour of the label on it.
    Object& friends = kit::Shape(own, Item(0, 64), {.color = kit::kText, .radius = 14}).Owner();
    invitation.number_txt =
        kit::Label(friends, "", Fill(16, 0, 16, 0), kit::kLabel.Sized(24).Colored(Color::Hex(0x33405C)));
    kit::Button(own, "ShareCode", Item(0, kit::kButtonHeight),
                {{"SHARE", "اشتراک‌گذاری"}, "share-variant", kit::ButtonKind::Video},
                kit::Call(&Referral::ShareYourcode));

    Object& theirs = Half(row, "FriendsCode", kit::kGem, art::GemHeapPicture(2), {"GOT A CODE?", "کد دعوت داری؟"});
    kit::Label(theirs, {"Enter a friend's code and get a gift.", "کد دوستت را وارد کن و هدیه بگیر."}, Item(0, 60),
               kit::kBody.Sized(26));
    invitation.invetedIF =
        kit::Field(theirs, "InviteCode", Item(0, kit::kButtonHeight), {"10-digit code", "کد ۱۰ رقمی"}, "ticket");
    // Digits alone can be typed, ten at most. Neither limit demands the full length, so judging a
    // shorter code is left to CheckCode.
    invitation.invetedIF->digitsOnly = true;
    invitation.invetedIF->maxLength = 10;
    invitation.invetedBtn = kit::Button(theirs, "SendCode", Item(0, kit::kButtonHeight),
                                        {{"REDEEM", "ثبت کد"}, "check"}, kit::Call(&Referral::CheckCode));
}

} // namespace ruvo::scenes
