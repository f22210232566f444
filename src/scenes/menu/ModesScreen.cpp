/*
 * Builds the page where the player picks a game mode: a large free-ride card on the left and four
 * cards for league, duel, online and local play on the right. Each of the four gets a cover that
 * locks it until a distance is driven and a hidden offline note. BuildModesScreen creates the
 * free-ride and lock handlers first, since the helpers write into them, then hands the notes to
 * the handlers that report a lost connection. The league and duel handlers come from screens built
 * earlier, and their notes stay unbound if those are absent.
 */
#include "engine/core/Format.h"
#include "game/gameplay/FreeRideHandler.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/VersusPanelHandler.h"
#include "game/menu/UnlockMsg.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/playerdata/CF.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"

namespace ruvo::scenes {
namespace {

/// A mode that opens after a distance.
struct Mode {
    // The modes are written as positional braces, so a new or moved field means changing each of
    // them. The name also serves the cover: "ModeLeague" gives "ModeLeagueLock".
    std::string name;
    // The key under which the cover is stored in the handler's msgs, separate from the game mode
    // type below.
    UnlockMsgHandler::Lock lock;
    GameModeType type;
    // Used both for the lock's threshold and for the text on its tag, so the two can't drift
    // apart.
    int kilometres;
    kit::Words title, blurb;
    ui::Sprite picture;
    Color hue;
    kit::Action start;
};

// Shared by the mode cards and the free-ride card; the poster's height below is worked out from
// it.
constexpr float kPadding = 30;

// Puts a cover over a mode and registers it by its key. The lock handler must already exist, as
// its instance is used unchecked.
void AddLock(Object& card, const Mode& mode) {
    auto& lock = kit::Group(card, mode.name + "Lock").Add<UnlockMsg>();
    lock.type = mode.type;
    lock.k = mode.kilometres;
    UnlockMsgHandler::ins()->msgs[mode.lock] = lock;

    Object& cover = lock.Owner();
    cover.Add<ui::Image>(ui::ImageLook{.color = kit::kInk.WithAlpha(0.55f), .radius = kit::kRadius});
    // The cover lies over the card and takes the press itself, so a locked mode runs Click instead
    // of starting. Once the cover is hidden, presses reach the card.
    kit::MakePressable(cover, kit::Call(lock, &UnlockMsg::Click));
    // Both languages are formatted from the same number, so 10 reads "10 KM" in English. The tag
    // keeps to the right corner, because the offline note uses the left one.
    kit::Tag(cover, {Format("<icon=lock> {} KM", mode.kilometres), Format("<icon=lock> {} کیلومتر", mode.kilometres)},
             TopRight(18, 16, kFit, 50), kit::kGold);
}

/// Returns its hidden "offline" note.
Object& AddMode(Object& cell, const Mode& mode) {
    Object& card = kit::Card(cell, mode.name, Fill(), kit::Washed(mode.hue), mode.start).Owner();
    kit::Glow(card, Span({0.15f, 0.02f}, {0.85f, 0.68f}), Lerp(mode.hue, kWhite, 0.4f).WithAlpha(0.45f));
    kit::Picture(card, mode.picture, Span({0.22f, 0.07f}, {0.78f, 0.66f}));
    // The title stands above the blurb, which fills 22 to 76 from the bottom, so 4 are left
    // between them. A larger blurb would run into the title.
    kit::Label(card, mode.title, BottomBand(80, 56, kPadding), kit::kTitle.Sized(44));
    kit::Label(card, mode.blurb, BottomBand(22, 54, kPadding), kit::kBody.Sized(25));
    Object& offline = kit::Holder(
        kit::Tag(card, {"<icon=wifi-off> OFFLINE", "<icon=wifi-off> آفلاین"}, TopLeft(18, 16, kFit, 44), kit::kBad));
    // Added to the cell after the card, not inside it. This makes the cover a later sibling that
    // is drawn on top and can be removed without touching the card.
    AddLock(cell, mode);
    // The caller decides which handler gets the note; until one shows it, it stays hidden.
    return kit::Hidden(offline);
}

// Adds one tab per starting place and gives the handler each tab's selection mark.
void AddSpawnTabs(Object& column, FreeRideHandler& ride) {
    // The order is part of the meaning: a place's position becomes the id given to
    // ChangeSpawnPosition, so EAST is 0 and WEST is 3. Reordering the captions would send players
    // to other places than the ones named.
    const kit::Words kPlaces[] = {{"EAST", "شرق"}, {"SOUTH", "جنوب"}, {"CENTRE", "مرکز"}, {"WEST", "غرب"}};
    kit::Label(column, {"<icon=map-marker> START FROM", "<icon=map-marker> نقطه شروع"}, Item(0, 30),
               kit::kCaption.Natural());
    Object& row = kit::Row(column, Item(0, 72), 10);
    for (const kit::Words& place : kPlaces) {
        // Taken before the mark is pushed, so from an empty list the ids run 0, 1, 2, 3 and
        // tabObjects[id] is the mark of that same tab.
        const int id = Count(ride.tabObjects);
        ui::Button& tab = kit::Tab(row, Format("Spawn{}", id), Grow(), place, "",
                                   kit::Call(&FreeRideHandler::ChangeSpawnPosition, id));
        ride.tabObjects.push_back(kit::SelectedMark(tab));
    }
}

void AddPoliceSwitch(Object& column, FreeRideHandler& ride) {
    Object& row = kit::Shape(column, Item(0, 84), kit::kCell).Owner();
    kit::Picture(row, art::EmojiPicture("🚨"), Left(16, 0, 58, 58));
    ui::Toggle& police = kit::Switch(row, "Police", Fill(90, 0, 20, 0), {"Police on patrol", "گشت پلیس"});
    // A press doesn't flip the switch by itself but only calls IsCop. The handler has the switch
    // through isCop and so remains the one place that decides its state.
    police.flipsOnClick = false;
    police.onClick.Add(kit::Call(&FreeRideHandler::IsCop));
    ride.isCop = police;
}

void AddFreeRide(Object& cell, FreeRideHandler& ride) {
    // Room for the controls under the poster. The poster ends 390 above the card's bottom, and the
    // column, 344 high and 30 up, ends at 374, which leaves a gap of 16.
    constexpr float kControlsHeight = 360;
    Object& card = kit::Panel(cell, "FreeRideCard", Fill());
    auto& poster = kit::Picture(card, art::LoadingBackdrops().front(), Fill(10, 10, 10, kControlsHeight + kPadding));
    poster.fit = ui::Image::Fit::Cover;
    poster.radius = 12;
    kit::Label(poster.Owner(), {"FREE RIDE", "رانندگی آزاد"}, TopBand(20, 70, 26),
               kit::kTitle.Sized(60).Natural().Shadowed());
    kit::Label(poster.Owner(), {"Explore the city and take on missions", "در شهر بگرد و ماموریت انجام بده"},
               TopBand(90, 40, 26), kit::kLabel.Sized(27).Natural().Shadowed());

    // The contents need 30 + 72 + 84 + 104 and three gaps of 16, so 338 of the 344 available.
    // Another row needs a larger kControlsHeight.
    Object& column = kit::Column(card, BottomBand(kPadding, kControlsHeight - 16, kPadding), 16, ui::Align::End);
    AddSpawnTabs(column, ride);
    AddPoliceSwitch(column, ride);
    kit::Button(kit::Group(column, "Start", Item(0, 104)), "ModeFreeRide", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {-20, 98}},
                {{"DRIVE", "بزن بریم"}, "steering"}, kit::Call(&FreeRideHandler::FreeRideOffline, kDrivingScene));
}

// Makes the place for one card and adds its entrance to the navigator's common list. The animation
// sits on the cell, so the card and its lock cover move together.
Object& AddCell(const MenuShell& shell, Object& parent, const Place& place, float delay) {
    Object& cell = kit::Group(parent, "Cell", place);
    shell.panels.CommonlayersAnim.push_back(kit::Enter(cell, kit::Entry::FromBottom, delay));
    return cell;
}

} // namespace

// Requires the shell's Modes panel, and the league and duel screens if their notes are to be
// bound.
void BuildModesScreen(const MenuShell& shell) {
    auto& ride = shell.screens.AddChild("FreeRide").Add<FreeRideHandler>();
    // Must come before the first AddMode, which reaches this handler through its instance.
    shell.screens.AddChild("ModeLocks").Add<UnlockMsgHandler>();
    Object& panel = shell.Panel(MenuPanel::Modes);
    kit::AddBackdrop(panel, kit::kInfo);
    kit::Label(panel, {"GAME MODES", "حالت‌های بازی"}, TopLeft(152, 24, 700, 84), kit::kTitle.Left());

    Object& body = kit::Row(panel, Fill(kit::kMargin, 136, kit::kMargin, kit::kMargin), 24);
    // The free ride gets 0.42 of the row and the other modes 0.58. The delays grow by 0.05 from
    // here to the last card, from 0 to 0.2, so the cards arrive in turn.
    AddFreeRide(AddCell(shell, body, Grow(0.42f), 0), ride);
    Object& others = kit::Column(body, Grow(0.58f), 24);
    Object& races = kit::Row(others, Grow(), 24);
    Object& rides = kit::Row(others, Grow(), 24);

    using Lock = UnlockMsgHandler;
    Object& leagueOffline = AddMode(AddCell(shell, races, Grow(), 0.05f),
                                    {"ModeLeague",
                                     Lock::kLeague,
                                     GameModeType::league_race,
                                     10,
                                     {"LEAGUE", "لیگ"},
                                     {"Race four rivals for trophies", "با چهار رقیب برای کاپ مسابقه بده"},
                                     art::TrophyPicture(),
                                     kit::kOrange,
                                     kit::Call(&LeaguePanelHandler::Switch, true)});
    Object& versusOffline =
        AddMode(AddCell(shell, races, Grow(), 0.1f),
                {"ModeVersus",
                 Lock::kVersus,
                 GameModeType::versus_race,
                 20,
                 {"1 VS 1", "تک به تک"},
                 {"One rival, one bet, one winner", "شرط ببند؛ برنده همه را می‌برد"},
                 art::FlagsPicture(),
                 kit::kBad,
                 kit::Call(&VersusPanelHandler::Switch, true)});
    // Bound directly, as the free-ride handler was made above and also runs the online city.
    ride.disconnectPanel = AddMode(
        AddCell(shell, rides, Grow(), 0.15f),
        {"ModeOnline",
         Lock::kOnline,
         GameModeType::freeRide_online,
         15,
         {"ONLINE CITY", "شهر آنلاین"},
         {"Meet and race other drivers", "راننده‌های دیگر را ببین و به چالش بکش"},
         art::MedallionPicture("earth", 0x2E9BFF),
         kit::kInfo,
         kit::Call(&FreeRideHandler::FreeRideOnline, kDrivingScene)});
    // The returned note is dropped on purpose of nothing needing it: no handler is given it, so
    // this card never shows as offline.
    AddMode(AddCell(shell, rides, Grow(), 0.2f), {"ModeLocal",
                                                  Lock::kLocal,
                                                  GameModeType::local,
                                                  5,
                                                  {"WITH FRIENDS", "بازی با دوستان"},
                                                  {"Drive together on one network", "روی یک شبکه با هم رانندگی کنید"},
                                                  art::MedallionPicture("account-multiple", 0x9A6BFF),
                                                  kit::kViolet,
                                                  kit::Call(&FreeRideHandler::FreeRideLocal, kDrivingScene)});
    // These handlers belong to other screens, so each is checked; without one, its note simply
    // stays hidden.
    if (auto* league = LeaguePanelHandler::ins()) league->disconnectPanel = leagueOffline;
    if (auto* versus = VersusPanelHandler::ins()) versus->disconnectPanel = versusOffline;

    // AddMode returns only the note, so the online card is reached through the note's parent. This
    // has to follow the assignment of disconnectPanel.
    Object& online = *ride.disconnectPanel->Parent();
    // Both in the top corners, clear of the medallion.
    const kit::LabelStyle room = kit::kLabel.Sized(22).Colored(kit::kAccent);
    // The handler gets both texts, for the room and for the players, and fills them in later.
    ride.roomTxt = kit::Label(online, "", TopLeft(22, 18, 170, 30), room.Left());
    ride.playertxt = kit::Label(online, "", TopRight(22, 18, 170, 30), room.Right());
}

} // namespace ruvo::scenes
