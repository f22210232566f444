/*
 * Builds the settings screen: a rail of page buttons and the language on the left, the pages on
 * the right. `SettingsHandler` holds the state; the builders append buttons, marks and panels to
 * its lists, and the controls call back into it. Those lists are matched by index, so the order of
 * building decides which id a button sends and which panel it opens. The rail is built before the
 * pages, and the marks for the open page and its button are set at the end.
 */
#include "scenes/common/SettingsScreen.h"

#include "game/menu/ContactHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/ChangeLanguage_StartGame.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SettingsHandler.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

constexpr float kRailWidth = 360;
// Height kept free under both columns for the banner.
constexpr float kBannerRoom = 80;
constexpr float kNameWidth = 330; // of a setting's icon and name, left of its controls

// `name` names the button's object, while `words` is what the player reads. The icon may be left
// out, as for the quality levels.
struct Option {
    const char* name;
    kit::Words words;
    const char* icon = "";
};

/// One setting: a cell with its icon and name. Returns the room for its controls.
Object& SettingRow(Object& tab, const kit::Words& name, std::string_view icon, float share = 1) {
    Object& cell = kit::Panel(tab, "Setting", Grow(share), kit::kCell);
    kit::Icon(cell, icon, Left(28, 0, 56, 56), kit::kAccent);
    // The name is 330 - 112 = 218 wide and starts at 102, so it ends at 320, 10 short of the
    // controls.
    kit::Label(cell, name, Left(102, 0, kNameWidth - 112, 90), kit::kLabel.Sized(32).Left().Wrapped());
    return kit::Group(cell, "Controls", Fill(kNameWidth, 24, 28, 24));
}

// Spans the room's full width at mid height, less `right`. A slider's strip keeps 170 free: 140
// for its value and a gap of 30.
Place Strip(float height, float right = 0) { return {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {-right, height}}; }

/// A row of options, one of which is marked. Returns their buttons' objects.
ObjectList AddOptions(Object& room, ObjectList& marks, const std::vector<Option>& options) {
    // Marks and buttons are added in the order of the options, so one index fits all three. That
    // holds only if `marks` is empty at the start, since it is appended to and not cleared.
    Object& row = kit::Row(room, Strip(kit::kButtonHeight), 16);
    ObjectList buttons;
    for (const Option& option : options) {
        ui::Button& button = kit::Tab(row, option.name, Grow(1, kit::kButtonHeight), option.words, option.icon);
        marks.push_back(kit::SelectedMark(button));
        buttons.push_back(button.Owner());
    }
    return buttons;
}

// A button's position in the list becomes its id. Reordering the options therefore changes what
// each id means to the settings.
void Bind(const ObjectList& buttons, SettingButtonType type) {
    for (int id = 0; id < Count(buttons); ++id) buttons[id]->Add<SettingsButton>(type, id);
}

/// A slider with its value to the right.
ui::Slider& AddSlider(Object& room, const char* name, Vec2 range, Ref<ui::Text>& value, kit::Action onChanged) {
    // The handler is called without the slider's new value. `value` is a reference to a field of
    // the settings, which is how the label made here gets to them.
    ui::Slider& slider = kit::Slider(room, name, Strip(48, 170), range.x, range.y);
    slider.onChanged.Add([onChanged = std::move(onChanged)](float) { onChanged(); });
    value = kit::Label(room, "", Right(0, 0, 140, 60), kit::kHeading.Sized(44));
    return slider;
}

void BuildControlsTab(Object& tab, SettingsHandler& settings) {
    // Buttons, wheel and tilt get the ids 0, 1 and 2 from their order here.
    const Option steering[] = {{"SteerButtons", {"BUTTONS", "دکمه"}, "swap-horizontal"},
                               {"SteerWheel", {"WHEEL", "فرمان"}, "steering"},
                               {"SteerTilt", {"TILT", "سنسور"}, "screen-rotation"}};
    Object& tiles = kit::Row(SettingRow(tab, {"Steering", "نوع کنترل"}, "car", 2), Fill(), 16);
    ObjectList buttons;
    for (const Option& option : steering) {
        Object& tile =
            kit::Tile(tiles, option.name, Grow(), art::MedallionPicture(option.icon, 0x2F8BFF), option.words).Owner();
        // The frame that marks the chosen tile. It is pushed in the same pass as the tile, so both
        // have the same index.
        settings.controllerSelect.push_back(kit::Shape(tile, Fill(), kit::kChosen).Owner());
        buttons.push_back(tile);
    }
    Bind(buttons, SettingButtonType::controller);

    buttons =
        AddOptions(SettingRow(tab, {"Input device", "دستگاه ورودی"}, "gamepad-variant"), settings.controllerTypeSelect,
                   {{"InputTouch", {"TOUCH AND KEYS", "لمس و صفحه کلید"}, "cursor-pointer"},
                    {"InputGamepad", {"GAMEPAD", "دسته بازی"}, "gamepad-variant"}});
    // These buttons call the settings directly with their id, 0 for touch and 1 for gamepad,
    // instead of going through `Bind`.
    for (int id = 0; id < Count(buttons); ++id) {
        buttons[id]->Get<ui::Button>()->onClick.Add(kit::Call(&SettingsHandler::ControllType, id));
    }

    kit::Label(tab,
               {"Keys: arrows or WASD drive, Space handbrake, Shift nitro, C camera, R reset",
                "کلیدها: جهت نما یا WASD رانندگی، Space ترمز دستی، Shift نیترو، C دوربین، R بازگشت"},
               Item(0, 44), kit::kCaption.Sized(26));
}

void BuildGraphicsTab(Object& tab, SettingsHandler& settings) {
    // Shared by quality and shadows, so that the same level reads the same in both rows.
    const kit::Words low{"LOW", "کم"}, medium{"MEDIUM", "متوسط"}, high{"HIGH", "زیاد"}, ultra{"ULTRA", "عالی"};
    Bind(AddOptions(SettingRow(tab, {"Quality", "کیفیت"}, "image-filter-hdr"), settings.graphicsSelect,
                    {{"QualityLow", low}, {"QualityMedium", medium}, {"QualityHigh", high}, {"QualityUltra", ultra}}),
         SettingButtonType::graphics);
    // OFF comes first here, so LOW has id 1, while in the quality row it has id 0. The two sets of
    // ids must not be mixed.
    Bind(AddOptions(SettingRow(tab, {"Shadows", "سایه ها"}, "weather-sunset"), settings.shadowSelect,
                    {{"ShadowOff", {"OFF", "خاموش"}},
                     {"ShadowLow", low},
                     {"ShadowMedium", medium},
                     {"ShadowHigh", high},
                     {"ShadowUltra", ultra}}),
         SettingButtonType::shadow);
    settings.resolutionSlider =
        AddSlider(SettingRow(tab, {"Resolution", "وضوح تصویر"}, "monitor"), "ResolutionSlider", {3, 8.5f},
                  settings.resolutionValue_txt, [] { SettingsHandler::ins()->Resolution(); });
}

void BuildSoundTab(Object& tab, SettingsHandler& settings) {
    constexpr Vec2 kRange{0, 100};
    settings.slider = AddSlider(SettingRow(tab, {"Music", "موسیقی"}, "music-note"), "MusicVolume", kRange,
                                settings.soundVolumeTxt, [] { SettingsHandler::ins()->Sound(); });
    settings.slider_sfx = AddSlider(SettingRow(tab, {"Effects", "جلوه های صوتی"}, "volume-high"), "EffectsVolume",
                                    kRange, settings.soundVolumeTxt_sfx, kit::Call(&SettingsHandler::Sound_Sfx));
    settings.slider_engine = AddSlider(SettingRow(tab, {"Engines", "صدای موتور"}, "engine"), "EngineVolume", kRange,
                                       settings.soundVolumeTxt_engine, kit::Call(&SettingsHandler::Sound_Engine));
    // The volumes move in whole steps from 0 to 100. The resolution slider is not in this list and
    // may stop at fractions, as its upper end of 8.5 needs.
    for (ui::Slider* slider : {settings.slider, settings.slider_sfx, settings.slider_engine}) {
        slider->wholeNumbers = true;
    }
}

// Each entry pairs a tab's button with the function that fills it. A new tab needs only a new
// entry, and its place in the table sets its id.
void BuildGamePage(Object& page, SettingsHandler& settings) {
    const struct {
        Option option;
        void (*build)(Object&, SettingsHandler&);
    } tabs[] = {{{"SettingsControls", {"CONTROLS", "کنترل"}, "steering"}, BuildControlsTab},
                {{"SettingsGraphics", {"GRAPHICS", "گرافیک"}, "monitor"}, BuildGraphicsTab},
                {{"SettingsSound", {"SOUND", "صدا"}, "volume-high"}, BuildSoundTab}};

    Object& heads = kit::Row(page, TopBand(0, kit::kButtonHeight));
    Object& card = kit::Panel(page, "Card", Fill(0, kit::kButtonHeight + kit::kGap, 0, 0));
    for (const auto& [option, build] : tabs) {
        // The count before the push is the new tab's index: 0, 1, then 2. The button's callback
        // captures it by value, because it must outlive this pass of the loop.
        const int id = Count(settings.tab_panel);
        ui::Button& head = kit::Tab(heads, option.name, Grow(1, kit::kButtonHeight), option.words, option.icon,
                                    [id] { SettingsHandler::ins()->ChangeTab(id); });
        Object& tab = kit::Column(card, Fill(28));
        build(tab, settings);
        kit::Enter(tab, kit::Entry::Fade);
        // Only the first tab starts open. Each tab is hidden after it has been filled and given
        // its fade.
        tab.SetActive(id == 0);
        settings.tab_anim.push_back(kit::AnimatorOf(head.Owner()));
        settings.tab_panel.push_back(tab);
    }
}

void AddLink(Object& row, const Option& link, kit::Action open) {
    kit::Button(row, link.name, Item(380), {link.words, link.icon, kit::ButtonKind::Secondary}, std::move(open));
}

// Stacks the logo, the version and rows of links in one centred column. The last two rows are each
// kept in the settings, so that either can be shown or hidden as a whole.
void BuildAboutPage(Object& page, SettingsHandler& settings) {
    Object& column = kit::Column(kit::Panel(page, "Card", Fill()), Fill(28), 28, ui::Align::Center);
    kit::Picture(column, art::LogoPicture(), Item(0, 220));
    const std::string version = CF::GetGameVersion();
    kit::Label(column, {"Version " + version, "نسخه " + version}, Item(0, 44), kit::kCaption.Sized(28));

    const auto addRow = [&]() -> Object& { return kit::Row(column, Item(0, kit::kButtonHeight), 28); };
    Object& social = addRow();
    AddLink(social, {"LinkSocial", {"PHOTOS", "عکس ها"}, "camera"}, kit::Call(&ContactHandler::Instagram));
    AddLink(social, {"LinkChannel", {"NEWS", "کانال"}, "send"}, kit::Call(&ContactHandler::Telegram));
    AddLink(social, {"LinkVideos", {"VIDEOS", "ویدیوها"}, "video"}, kit::Call(&ContactHandler::Youtube));
    Object& studio = addRow();
    AddLink(studio, {"LinkAbout", {"ABOUT US", "درباره ما"}, "information"}, kit::Call(&ContactHandler::AboutUs));
    AddLink(studio, {"LinkSupport", {"SUPPORT", "پشتیبانی"}, "email"}, kit::Call(&ContactHandler::ContactUs));

    settings.iranPanel = addRow();
    AddLink(*settings.iranPanel, {"LinkSponsor", {"SPONSOR", "حامی بازی"}, "bullhorn"},
            kit::Call(&ContactHandler::OpenAds));
    // The two words are swapped on purpose: the label appears in the language that is not in use,
    // so someone who cannot read the current one still finds the link.
    AddLink(*settings.iranPanel, {"OpenLanguageChoice", {"زبان", "LANGUAGE"}, "translate"},
            kit::Call(&ChangeLanguage_StartGame::Do, true, LH::StoredLanguage()));
    settings.googlePanel = addRow();
    AddLink(*settings.googlePanel, {"LinkRate", {"RATE US", "امتیاز بده"}, "star"}, kit::Call(&ContactHandler::RateUs));
}

/// The pages' buttons and the language, which only the menu shows.
void BuildRail(Object& rail, SettingsHandler& settings) {
    const Option pages[] = {{"SettingsGame", {"GAME", "بازی"}, "settings"},
                            {"SettingsAccount", {"ACCOUNT", "حساب کاربری"}, "account"},
                            {"SettingsAbout", {"ABOUT", "درباره"}, "information"}};
    for (const Option& page : pages) {
        // As with the tabs, the count before the push gives the id. The buttons must therefore
        // stand in the same order as the pages: game, account, about.
        const int id = Count(settings.activeButtons);
        ui::Button& button = kit::Tab(rail, page.name, Item(0, kit::kButtonHeight), page.words, page.icon,
                                      [id] { SettingsHandler::ins()->ChangePanel(id); });
        settings.activeButtons.push_back(kit::SelectedMark(button));
    }

    Object& card = kit::Panel(rail, "Language", Item(0, 180));
    kit::Amount(card, art::MedallionPicture("translate", 0x2F8BFF), {"LANGUAGE", "زبان"}, TopBand(18, 50, 20));
    ui::Dropdown& dropdown = kit::Dropdown(card, "LanguageList", BottomBand(20, 76, 20), {"English", "فارسی"});
    // Choosing an entry only raises an alert. The chosen index is ignored here, and `LH` gets the
    // dropdown itself on the next line.
    dropdown.onChanged.Add([](int) { LH::ins()->ShowAlert(); });
    LH::ins()->changeLanguageDropDown = dropdown;
}

} // namespace

// The language service must already exist, since the rail registers its dropdown with it.
void BuildSettingsScreen(Object& parent) {
    Object& holder = parent.AddChild("SettingsScreen");
    auto& settings = holder.Add<SettingsHandler>();
    const kit::Page page =
        kit::MakePage(&holder, "Settings", {"SETTINGS", "تنظیمات"}, kit::Call(&SettingsHandler::BackButton));
    settings.panel = page.root;
    settings.panel2 = page.body;

    Object& columns = kit::Row(page.body, Fill(0, 0, 0, kBannerRoom));
    Object& rail = kit::Column(columns, Item(kRailWidth));
    BuildRail(rail, settings);
    // The rail is handed over whole, so its page buttons and the language card can be switched off
    // together.
    settings.deactiveButtonsObject = {rail};
    settings.layerAnim = {kit::Enter(rail, kit::Entry::FromLeft)};

    Object& content = kit::Group(columns, "Pages", Grow());
    // This order must agree with the page constants used below and with the ids of the rail's
    // buttons.
    for (const char* name : {"GamePage", "AccountPage", "AboutPage"})
        settings.panels.push_back(kit::Group(content, name));
    BuildGamePage(*settings.panels[SettingsHandler::kGamePage], settings);
    BuildAboutPage(*settings.panels[SettingsHandler::kAboutPage], settings);
    // Opens the game page and marks its button. Both lists must be complete by now, as anything
    // added later would not be hidden by these calls.
    ShowOnly(settings.panels, SettingsHandler::kGamePage);
    ShowOnly(settings.activeButtons, SettingsHandler::kGamePage);
}

} // namespace ruvo::scenes
