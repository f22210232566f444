/*
 * Builds the account page and its dialogs, and stores references to the widgets in Sign and
 * GoogleSignIn, which do the work when a button is pressed. BuildAccountScreens creates Sign
 * first, because the other builders fill its fields. The forms and a side column share the
 * settings' account page, while the dialogs hang under the shell's screens. SettingsHandler and,
 * for Google Play, GoogleSignIn must exist by then, as both are reached through ins() and used at
 * once.
 */
#include "engine/core/Lists.h"
#include "engine/core/ObjectList.h"
#include "game/backend/GoogleSignIn.h"
#include "game/backend/ShowHidePass.h"
#include "game/backend/Sign.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/CafePayment.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

constexpr int kLongestEntry = 64;
// Fields and buttons share this place, so the rows of a form have equal height.
const Place kLine = Item(0, kit::kButtonHeight);

// Adds a text field capped at kLongestEntry and returns it, so that the caller can store it where
// the handlers read it.
ui::TextField& Entry(Object& form, std::string name, const kit::Words& placeholder, std::string_view icon) {
    ui::TextField& field = kit::Field(form, std::move(name), kLine, placeholder, icon);
    field.maxLength = kLongestEntry;
    return field;
}

ui::TextField& EmailEntry(Object& form, std::string name) {
    return Entry(form, std::move(name), {"E-mail", "ایمیل"}, "email");
}

// Builds a row with a password field and an eye button beside it. The ShowHidePass component sits
// on the row and refers to both; callers get the field through its `input`.
ShowHidePass& PasswordEntry(Object& form, const std::string& name) {
    Object& row = kit::Row(form, kLine, 12);
    auto& eye = row.Add<ShowHidePass>();
    // The order below counts: `input` is used on the next line, and the icons hang under the owner
    // of `btn`.
    eye.input = kit::Field(row, name, Grow(), {"Password", "رمز عبور"}, "lock");
    eye.input->maxLength = kLongestEntry;
    eye.btn = kit::Card(row, name + "Eye", Item(kit::kButtonHeight), kit::kCell, kit::Call(eye, &ShowHidePass::Click));
    // Both icons take the same 48 by 48 spot, so one can stand in for the other. "eye" is index 0,
    // "eye-off" index 1.
    eye.sprites = {kit::Icon(eye.btn->Owner(), "eye", Center(0, 0, 48, 48)).Owner(),
                   kit::Icon(eye.btn->Owner(), "eye-off", Center(0, 0, 48, 48)).Owner()};
    // Called last, when the field, the button and both sprites are set.
    eye.DeactiveButton(true);
    return eye;
}

/// The four tabs, each of which opens a form with a heading and an explanation.
class Forms {
public:
    // The tabs take the top 80 units and the card starts at 100, which leaves a gap of 20.
    Forms(Object& parent, Sign& sign)
        : sign_(sign),
          tabs_(kit::Row(parent, TopBand(0, 80), 10)),
          card_(kit::Panel(parent, "AccountForms", Fill(0, 100, 0, 0))) {}

    // Adds a tab and its form, and returns the form for the caller to fill. One call appends one
    // entry to sign.anim and one to sign.panels, so a tab and its form have the same index as long
    // as both lists start empty.
    Object& Add(const char* name, const kit::Words& title, std::string_view icon, const kit::Words& about) {
        // Counted before this form is appended, so it is the form's own index: the first call gets
        // 0, the fourth 3.
        const int id = Count(sign_.panels);
        // The number is captured by value, since `id` is gone by the time of a press. Sign is
        // looked up at the press as well.
        const ui::Button& tab = kit::Tab(tabs_, name, Grow(), title, icon, [id] { Sign::ins()->ChangePanel(id); });
        sign_.anim.push_back(kit::AnimatorOf(tab.Owner()));
        Object& form = kit::Column(card_, Fill(56, 36, 56, 36), 22, ui::Align::Center);
        kit::Enter(form, kit::Entry::Fade);
        kit::Picture(form, art::MedallionPicture(icon, 0x2F8BFF), Item(0, 130));
        kit::Label(form, about, Item(0, 100), kit::kBody);
        // The next call to Add takes its number from this list, so a form that is not appended
        // would give the following tab the same index.
        sign_.panels.push_back(form);
        return form;
    }

private:
    Sign& sign_;
    Object& tabs_;
    Object& card_;
};

// The order of the Add calls sets the numbers that ChangePanel receives: sign up 0, sign in 1,
// recover 2, details 3. A tab put in between shifts those after it.
void BuildForms(Object& parent, Sign& sign) {
    Forms forms(parent, sign);
    Object& up = forms.Add("SignUpTab", {"SIGN UP", "ثبت‌نام"}, "account-plus",
                           {"Tie your garage to an e-mail address, and you can get it back on any device.",
                            "گاراژت را به یک ایمیل وصل کن تا روی هر دستگاهی آن را پس بگیری."});
    sign.SU_Email = EmailEntry(up, "SignUpEmail");
    // emplace_back returns the stored entry, so the eye button lands in s_h_buttons and its field
    // in SU_Password in one step. Sign thus refers to the same field in two ways.
    sign.SU_Password = sign.s_h_buttons.emplace_back(PasswordEntry(up, "SignUpPassword"))->input;
    sign.signUp_Btn =
        kit::Button(up, "SignUp", kLine, {{"CREATE ACCOUNT", "ساخت حساب"}, "check"}, kit::Call(&Sign::SignUp));

    Object& in = forms.Add(
        "SignInTab", {"SIGN IN", "ورود"}, "login",
        {"Signing in replaces the progress on this device with that of your account.",
         "با ورود، پیشرفت حسابت جای پیشرفت این دستگاه را می‌گیرد."});
    sign.SI_Email = EmailEntry(in, "SignInEmail");
    // Second in s_h_buttons, after the sign-up form's; the order of the list follows the order of
    // the forms.
    sign.SI_Password = sign.s_h_buttons.emplace_back(PasswordEntry(in, "SignInPassword"))->input;
    sign.SignIn_Btn =
        kit::Button(in, "SignIn", kLine, {{"LOAD MY ACCOUNT", "ورود به حساب"}, "login"}, kit::Call(&Sign::SignIn));

    Object& lost = forms.Add("RecoverTab", {"RECOVER", "بازیابی"}, "key",
                             {"We can mail you your password, or look for the account that was last used here.",
                              "رمزت را برایت ایمیل می‌کنیم، "
                              "یا حساب قبلی این دستگاه را پیدا می‌کنیم."});
    sign.FG_Email = EmailEntry(lost, "RecoverEmail");
    // A lambda in place of kit::Call, because the handler takes the e-mail field, which is fetched
    // from Sign at the press.
    sign.recovEmail_Btn =
        kit::Button(lost, "RecoverByEmail", kLine, {{"MAIL MY PASSWORD", "ارسال رمز با ایمیل"}, "email"},
                    [] { Sign::ins()->RecoveryAccountWithEmail(*Sign::ins()->FG_Email); });
    sign.recovDevice_Btn =
        kit::Button(lost, "RecoverByDevice", kLine,
                    {{"FIND BY DEVICE", "بازیابی با دستگاه"}, "cellphone-android", kit::ButtonKind::Secondary},
                    kit::Call(&Sign::RecoveryAccountWithDevice));

    Object& details = forms.Add("DetailsTab", {"DETAILS", "مشخصات"}, "account-card-details",
                                {"Tell us how to reach you when you win a prize.",
                                 "مشخصاتت را بنویس تا جایزه‌ها به دستت برسد."});
    sign.AD_name = Entry(details, "FullName", {"Full name", "نام و نام خانوادگی"}, "account");
    sign.AD_mobileNumber = Entry(details, "PhoneNumber", {"Phone number", "شماره موبایل"}, "phone");
    sign.AD_mobileNumber->digitsOnly = true;
    sign.accountData_btn = kit::Button(details, "SaveDetails", kLine, {{"SAVE DETAILS", "ثبت مشخصات"}, "check"},
                                       kit::Call(&Sign::AccountData_Signup));
    // Runs after the four forms are in the list, and leaves number 0, sign up, on show.
    ShowOnly(sign.panels, 0);
}

// Makes a plate with a lock and a reason, to lie over a button that cannot be used. It is returned
// so that Sign can switch it. The inset of -6 makes it reach 6 units past the slot on each side,
// so the button's edge does not peek out.
Object& Cover(Object& slot, const char* name, const kit::Words& reason) {
    Object& cover =
        kit::Panel(slot, name, Fill(-6),
                   {.color = Color::Hex(0x141B2C), .radius = 14, .border = 2, .borderColor = kit::kHairline});
    kit::Icon(cover, "lock", Left(24, 0, 40, 40), kit::kMuted);
    kit::Label(cover, reason, Fill(76, 0, 20, 0), kit::kLabel.Sized(26).Colored(kit::kMuted));
    return cover;
}

// Builds the card that saves progress to the server. Sign receives the label for the account's id,
// the button and two covers.
void BuildCloudCard(Object& column, Sign& sign) {
    Object& card =
        kit::Column(kit::Panel(column, "CloudSave", Grow(), kit::Washed(kit::kInfo)), Fill(30), 16, ui::Align::Center);
    kit::Picture(card, art::MedallionPicture("cloud-upload", 0x2F8BFF), Item(0, 150));
    kit::Label(card, {"CLOUD SAVE", "ذخیره ابری"}, Item(0, 54), kit::kHeading);
    kit::Label(card, {"Keep a copy of your progress on the server.", "یک نسخه از پیشرفتت را روی سرور نگه دار."},
               Item(0, 90), kit::kBody.Sized(26));
    sign.acountId_Txt = kit::Label(card, "", Item(0, 44), kit::kLabel.Sized(24));
    // The button and its covers share this group of one line's height. Placed straight in the
    // column, the covers would become rows of their own and not lie over the button.
    Object& slot = kit::Group(card, "SaveSlot", kLine);
    sign.saveData_Btn =
        kit::Button(slot, "SaveOnServer", Fill(), {{"SAVE NOW", "ذخیره"}, "content-save", kit::ButtonKind::Video},
                    kit::Call(&Sign::SavePlayerData));
    // Two separate covers, since a missing account and a missing connection are independent
    // reasons and Sign refers to each on its own.
    sign.inActiveSaveDataPanel = Cover(slot, "NeedsAccount", {"Sign up first", "اول ثبت‌نام کن"});
    sign.disconnectPanel = Cover(slot, "NeedsServer", {"Offline", "آفلاین"});
}

void BuildGameServices(Object& column, Object& screens) {
    // Dereferenced at once, so BuildBackendServices, which adds GoogleSignIn, must have run
    // before.
    GoogleSignIn& link = *GoogleSignIn::ins();
    Object& card = kit::Panel(column, "GameServices", Item(0, 210));
    kit::Label(card, {"GAME SERVICES", "سرویس بازی"}, TopBand(24, 50, 20), kit::kHeading.Sized(32));
    Object& button = kit::Card(card, "LinkGameServices", BottomBand(30, kit::kButtonHeight, 30), {.radius = 14},
                               kit::Call(&GoogleSignIn::SignIn))
                         .Owner();
    // The card's own background and the label below go to GoogleSignIn, so it can restyle the
    // button with its status.
    link.bg_img = button.Get<ui::Image>();
    kit::Icon(button, "google-controller", Left(24, 0, 48, 48));
    link.status_txt = kit::Label(button, "", Fill(84, 0, 20, 0));

    // The dialog hangs under the screens and not under the card, so the narrow side column does
    // not confine it. Its close handler looks up foundAccountPanel at the press, which is why that
    // field may be set further down.
    const auto dialog =
        kit::MakeDialog(&screens, "LinkedAccount",
                        {.title = {"ACCOUNT FOUND", "حساب پیدا شد"}, .icon = "google-controller", .onClose = [] {
                             SetShown(GoogleSignIn::ins()->foundAccountPanel, false);
                         }});
    Object& form = kit::Column(dialog.body, Fill(), kit::kGap, ui::Align::Center);
    kit::Label(form,
               {"We found your account, type CONFIRM to sync your account",
                "حسابت پیدا شد؛ برای همگام‌سازی کلمه تایید را بنویس"},
               Item(0, 130), kit::kBody);
    link.inputField = Entry(form, "ConfirmWord", {"Type the word here", "اینجا بنویس"}, "pencil");
    kit::Button(dialog.buttons, "SyncAccount", Item(380), {{"SYNC", "همگام‌سازی"}, "check"},
                kit::Call(&GoogleSignIn::InitializeGamedata));
    link.foundAccountPanel = dialog.root;
    // Last, because the image, label, input field and dialog of `link` are all set by now.
    link.ShowStatus();
}

/// Over the loading screen: at a first start the gate waits for its answer.
void BuildLoadOffer(Object& screens, Sign& sign) {
    const auto dialog = kit::MakeDialog(&screens, "LoadOffer",
                                        {.title = {"WELCOME BACK", "خوش برگشتی"},
                                         .icon = "account",
                                         .size = {1040, 640},
                                         .layer = kit::Layer::kLoading + 10});
    Object& form = kit::Column(dialog.body, Fill(), kit::kGap, ui::Align::Center);
    kit::Label(form,
               {"This device already has an account. Enter its password to carry on with it.",
                "این دستگاه از قبل یک حساب دارد. برای ادامه با آن، رمزش را وارد کن."},
               Item(0, 110), kit::kBody);
    // Kept as a Ref so that the LOAD button's handler can hold a copy; a plain local reference
    // would serve only while this function runs.
    const Ref<ui::TextField> password = PasswordEntry(form, "LoadPassword").input;
    const auto& notice =
        kit::Label(form,
                   {"Declining keeps your present progress, as a new account.",
                    "با انصراف، پیشرفت فعلی‌ات در یک حساب تازه نگه داشته "
                    "می‌شود."},
                   Item(0, 50), kit::kCaption.Colored(kit::kGold));
    kit::Button(dialog.buttons, "DeclineAccount", Item(380),
                {{"NO, THANKS", "انصراف"}, "close", kit::ButtonKind::Secondary}, kit::Call(&Sign::CancelLoadData));
    // Reads the field at the press, so LoadData gets what the player has typed by then.
    kit::Button(dialog.buttons, "LoadAccount", Item(380), {{"LOAD", "بارگذاری"}, "download"},
                [password] { Sign::ins()->LoadData(*password); });
    // The notice starts hidden, and Sign keeps the object to bring it up.
    sign.noticeTextObject = kit::Hidden(notice.Owner());
    sign.loadNewPlayerDataPanel = dialog.root;
}

} // namespace

// Needs the settings screen, whose account page is the parent of both columns.
void BuildAccountScreens(const MenuShell& shell) {
    auto& sign = shell.screens.AddChild("Account").Add<Sign>();
    Object& columns = kit::Row(*SettingsHandler::ins()->panels[SettingsHandler::kAccountPage], Fill());
    BuildForms(kit::Group(columns, "Forms", Grow()), sign);
    // The side column has a fixed size of 460, and the forms grow into what remains.
    Object& side = kit::Column(columns, Item(460));
    BuildCloudCard(side, sign);
    // In other editions there is no such card, and the widget fields of GoogleSignIn are not set
    // here.
    if (CafePayment::IsGooglePlay()) BuildGameServices(side, shell.screens);
    BuildLoadOffer(shell.screens, sign);
}

} // namespace ruvo::scenes
