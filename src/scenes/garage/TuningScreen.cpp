/*
 * Builds the tuning screen from four blocks: a row of line buttons, a panel about the chosen line,
 * a button held down to upgrade, and a star panel. The helpers create the widgets and store
 * references to them in TuningHadler or StarUp; most texts start empty, for those handlers to
 * fill. Both handlers sit on one object under shell.screens, apart from the panel they serve.
 * BuildTuningScreen creates TuningHadler first, because three of the helpers write into it, then
 * stores the blocks' entry animations in shell.panels.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/menu/CarList.h"
#include "game/menu/HoldButton.h"
#include "game/menu/StarUp.h"
#include "game/menu/TuningHadler.h"
#include "game/playerdata/PD_Cars.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/garage/GarageScreens.h"
#include "scenes/store/CardCell.h"

namespace ruvo::scenes {
namespace {

using namespace garage;

// kLinePanelHeight also places the star panel, which starts 310 + 16 = 326 below kTop, so changing
// it moves both.
constexpr float kSideWidth = 370, kLinePanelHeight = 310;
constexpr float kDockHeight = 168, kHoldWidth = 540;
// Indexed by line number, in the same order as StatIcon and TuningHadler::NameOf. If kStatCount
// grew without a new colour here, the last entry would silently be 0.
constexpr unsigned kLineColors[kStatCount] = {0x2F8CF0, 0xF5423C, 0xFF9A1F, 0x9A5BFF, 0x19C3D9, 0x2CB84B};

Object& AddLineButtons(Object& panel, TuningHadler& tuning) {
    Object& dock = kit::Row(panel, BottomLeft(kit::kMargin, kit::kMargin, kFit, kDockHeight), 14, ui::Align::Start);
    for (int line = 0; line < kStatCount; ++line) {
        const auto name = TuningHadler::NameOf(line);
        // Pushed in line order, so bgSprites[line] belongs to that line. It has to happen before
        // AddChoice, which takes its picture from back().
        tuning.bgSprites.push_back(art::MedallionPicture(StatIcon(line), kLineColors[line]));
        AddChoice(tuning, dock, Format("Line{}", line), Item(194), tuning.bgSprites.back(), {ToUpper(name.en), name.fa},
                  kit::Call(&TuningHadler::MainButtonsPanel, line));
    }
    return dock;
}

Object& AddLinePanel(Object& panel, TuningHadler& tuning) {
    Object& card = kit::Panel(panel, "LinePanel", TopLeft(kit::kMargin, kTop, kSideWidth, kLinePanelHeight));
    tuning.bgIcon = kit::Picture(card, {}, TopLeft(18, 18, 100, 100));
    // The text slots are chosen by enumerator and not by order of creation, which is why
    // AddUpgradeButton can fill in kPrice later.
    tuning.panelTexts[TuningHadler::kName] = kit::Label(card, "", TopRight(20, 24, 220, 50), kit::kHeading.Left());
    tuning.panelTexts[TuningHadler::kStage] =
        kit::Label(card, "", TopRight(20, 74, 220, 36), kit::kLabel.Sized(27).Colored(kit::kAccent).Left());
    tuning.panelTexts[TuningHadler::kDescription] =
        kit::Label(card, "", Fill(24, 186, 24, 20), kit::kBody.Sized(27).Natural().Top());

    Object& marks = kit::Row(card, TopBand(136, 26, 28), 8);
    // One mark per tuning level: a faint socket that stays, with an accent fill as its child.
    // upFills holds the fills alone, with upFills[0] for the first level. Both shapes share one
    // look, changed just in colour, so the fill covers its socket exactly.
    for (int stage = 0; stage < kMaxTuningLevel; ++stage) {
        ui::ImageLook look{.color = kWhite.WithAlpha(0.14f), .radius = 4, .skew = 0.4f};
        Object& socket = kit::Shape(marks, Grow(), look).Owner();
        look.color = kit::kAccent;
        tuning.upFills.emplace_back(kit::Shape(socket, Fill(), look).Owner());
    }
    return card;
}

Object& AddUpgradeButton(Object& panel, TuningHadler& tuning) {
    // Of the 236 units of height the price takes the top 80 and the button the bottom 140, which
    // leaves a gap of 16.
    Object& holder = kit::Group(panel, "UpgradeHolder", BottomRight(kit::kMargin + 14, kit::kMargin, kHoldWidth, 236));
    Object& price = kit::Row(holder, TopRight(-10, 0, kFit, 80), 12);
    price.Get<ui::Layout>()->padding = {32, 0};
    price.Add<ui::Image>(kit::kGlass);
    // Refers to the whole price pill, coin and text together, not to the coin alone.
    tuning.priceIconPanel = price;
    kit::Picture(price, art::CoinPicture(), Item(58, 58));
    tuning.panelTexts[TuningHadler::kPrice] = kit::Label(price, "", Item(kFit), kit::kTitle.Sized(46));

    ui::Button& button = kit::Button(holder, "Upgrade", BottomBand(0, 140), {});
    tuning.buyBtn = button;
    // The left inset of 144 clears the dial, which ends at 32 + 100 = 132.
    tuning.btnTxt = kit::Label(button.Owner(), "", Fill(144, 0, 32, 0), kit::kHeading.Colored(kit::kInk));
    Object& dial =
        kit::Shape(button.Owner(), Left(32, 0, 100, 100), {.color = kit::kInk, .radius = ui::kRound}).Owner();
    kit::Icon(dial, "chevron-double-up", Center(0, 0, 54, 54), kit::kAccent);

    // The button is built without an action of its own; HoldButton gets the button and the ring in
    // the dial. ToZero comes last, when both have been assigned.
    auto& hold = button.Owner().Add<HoldButton>();
    hold.btn = button;
    hold.img = kit::Shape(dial, Fill(5), {.color = kit::kInfo, .gradient = kWhite});
    hold.img->fillMode = ui::FillMode::Radial;
    hold.img->arcWidth = 12;
    hold.ToZero();
    tuning.holdBtn = hold;
    return holder;
}

Object& AddStarPanel(Object& panel, StarUp& stars) {
    Object& card = kit::Panel(panel, "StarPanel", TopLeft(kit::kMargin, kTop + kLinePanelHeight + 16, kSideWidth, 296));
    // The card's lettering is of a fixed size, so the whole of it is scaled.
    Object& shrunk = kit::Group(card, "Shrunk", TopLeft(18, 18, kCardSize.x, kCardSize.y));
    RectOf(shrunk).scale = 0.68f;
    stars.item = MakeCarCard(shrunk, "StarCard", Fill(), 0);
    // CarList must exist before this screen is built, as ins() is used at once. The handler
    // captures stars by reference, so StarUp has to live as long as the subscription. It reads
    // stars.item at each call and so colours the card held at that time.
    CarList::ins()->onModelShown.Add(&stars, [&stars](int id) { stars.item->RarityColor(CarColor(id)); });

    kit::Label(card, {"NEXT STAR", "ستاره بعدی"}, TopRight(20, 26, 186, 36), kit::kCaption.Sized(25));
    stars.fill_txt = kit::Label(card, "", TopRight(20, 66, 186, 60), kit::kTitle.Sized(48));
    stars.fill = kit::Bar(card, TopRight(20, 138, 186, 20), kit::kGold);
    stars.upgrade_btn = kit::Button(card, "StarUp", BottomBand(18, 80, 26),
                                    {{"STAR UP", "افزایش ستاره"}, {}, kit::ButtonKind::Buy, art::StarPicture()},
                                    kit::Call(&StarUp::Upgrade));
    return card;
}

} // namespace

void BuildTuningScreen(const MenuShell& shell) {
    Object& panel = shell.Panel(MenuPanel::Tuning);
    Object& handlers = shell.screens.AddChild("Tuning Shop");
    auto& tuning = handlers.Add<TuningHadler>();
    AddTitle(panel, {"TUNING", "تیونینگ"});
    // A braced list is evaluated from left to right, so the blocks are built in the order written,
    // and StarUp is added just before its own panel.
    shell.panels.tuningLayerAnim = {kit::EnterOnCue(AddLineButtons(panel, tuning), kit::Entry::FromBottom),
                                    kit::EnterOnCue(AddLinePanel(panel, tuning), kit::Entry::FromLeft),
                                    kit::EnterOnCue(AddUpgradeButton(panel, tuning), kit::Entry::FromRight),
                                    kit::EnterOnCue(AddStarPanel(panel, handlers.Add<StarUp>()), kit::Entry::FromLeft)};
}

} // namespace ruvo::scenes
