/*
 * Builds the garage's menu around one CarList: the strip of car buttons, the viewed car's card and
 * actions, the counts, the distance panel and the buying dialog. BuildCarousel makes the CarList
 * first, because the helpers store their widgets in it and tie clicks to it. The card's colour and
 * the dialog's picture and name follow onModelShown, which passes the id of the car.
 */
#include "art/cars/CarDesign.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "game/menu/CarList.h"
#include "game/menu/CarListItem.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"
#include "scenes/cars/CarTemplate.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/garage/GarageScreens.h"
#include "scenes/store/CardCell.h"

namespace ruvo::scenes {
namespace {

using namespace garage;

constexpr float kStripHeight = 250, kArrowSize = 84;
constexpr Vec2 kButtonSize{318, 184};
constexpr float kActionWidth = 340;

// The id picks the design, name, class, sprite and colour, so those tables must cover every id
// below kCarCount. Buttons are added in rising order, which makes btns[id] the button of car id.
void AddCarButton(Object& strip, CarList& garage, int id) {
    // The buttons are all made at one place, the strip's centre; nothing here spreads them out.
    Object& button =
        kit::Panel(strip, Format("Car{}", id), Center(0, 0, kButtonSize.x, kButtonSize.y), kit::Washed(CarColor(id)));
    auto& item = button.Add<CarListItem>();
    item.iraniCar = art::cars::CarDesigns()[id].regional;
    garage.btns.emplace_back(item);
    // The carousel scales it, so it must not sink like the kit's buttons.
    button.Add<ui::Button>().onClick.Add(kit::Call(item, &CarListItem::ViewItem));
    button.Add<SFXButtonSound>();

    kit::Picture(button, CarSprite(id), Fill(10, 16, 10, 26));
    kit::Label(button, DH::GetCarClassNameByNumber(id), TopLeft(16, 6, 44, 44), kit::kHeading.Left().Shadowed());
    kit::Label(button, DH::ins()->gameData.CarName[id], BottomLeft(16, 8, 172, 34),
               kit::kLabel.Sized(23).Left().Plain().Shadowed());
    item.stars = AddStars(button, BottomRight(12, 14, 110, 22), 22);

    // Both marks take the same corner and start hidden, so showing the two at once would lay one
    // over the other.
    const auto corner = [&](std::string_view icon, Color ground, Color ink) -> Object& {
        Object& disc = kit::Shape(button, TopRight(10, 10, 40, 40), {.color = ground, .radius = ui::kRound}).Owner();
        kit::Icon(disc, icon, Center(0, 0, 26, 26), ink);
        return kit::Hidden(disc);
    };
    item.LockPanel = corner("lock", kit::kInk.WithAlpha(0.75f), kit::kText);
    item.selectedPanel = corner("check", kit::kAccent, kit::kInk);
}

/// The wheel turns the carousel by whole cars.
void EndDrag(CarList& garage) {
    const Vec2 wheel = Input::Get().Wheel();
    garage.StopDrag();
    // A wheel of (0, -1) gives 0 + 1 > 0 and so a step of 1, and (0, 1) a step of -1. A drag that
    // ends without wheel movement takes no step here.
    if (wheel != Vec2{}) garage.ToSides(wheel.x - wheel.y > 0 ? 1 : -1);
}

void AddStrip(const MenuShell& shell, CarList& garage) {
    Object& band = kit::Group(shell.Panel(MenuPanel::Garage), "CarBand", BottomBand(0, kStripHeight));
    kit::Shape(band, Fill(0, -40, 0, 0), {.color = kit::kInk.WithAlpha(0), .gradient = kit::kInk.WithAlpha(0.92f)});
    shell.panels.garageCustomizeAnim.push_back(kit::EnterOnCue(band, kit::Entry::FromBottom));

    Object& window = kit::Group(band, "Carousel");
    RectOf(window).clips = true;
    Object& strip = kit::Group(window, "Strip", {.pivot = {0, 0.5f}});
    auto& list = window.Add<ui::ScrollList>();
    list.horizontal = true;
    list.content = RectOf(strip);
    list.onDragBegin.Add(kit::Call(&CarList::StartDrag));
    list.onDragEnd.Add(&garage, [&garage] { EndDrag(garage); });
    garage.panel = list;
    for (int id = 0; id < kCarCount; ++id) AddCarButton(strip, garage, id);

    ui::ImageLook frame = kit::kChosen;
    frame.radius = 24;
    frame.shadow = 0;
    // Hangs on the band and not on the strip, so it stays in the middle while the cars scroll. It
    // measures 318 * 1.2 + 6 = 387.6 by 184 * 1.2 + 6 = 226.8, which leaves 3 on each side of a
    // button scaled by 1.2.
    kit::Shape(band, Center(0, 0, kButtonSize.x * 1.2f + 6, kButtonSize.y * 1.2f + 6), frame);
    kit::IconButton(band, "PreviousCar", Left(20, 0, kArrowSize, kArrowSize), "chevron-left",
                    kit::Call(&CarList::ToSides, -1));
    kit::IconButton(band, "NextCar", Right(20, 0, kArrowSize, kArrowSize), "chevron-right",
                    kit::Call(&CarList::ToSides, 1));
}

/// The viewed car's card, and under it what can be done with the car: buy it, or work on it and drive it.
void AddActions(const MenuShell& shell, CarList& garage) {
    Object& column = kit::Column(shell.Panel(MenuPanel::Garage), TopLeft(kit::kMargin, kTop, kActionWidth, kFit), 18);
    shell.panels.garageCustomizeAnim.push_back(kit::EnterOnCue(column, kit::Entry::FromLeft));
    garage.card = MakeCarCard(column, "ViewedCarCard", Item(kCardSize.x * 1.1f, kCardSize.y * 1.1f), 0);
    garage.onModelShown.Add(&garage, [&garage](int id) { garage.card->RarityColor(CarColor(id)); });

    const Place row = Item(0, kit::kButtonHeight);
    // The three price buttons open the same dialog and differ in the payment bound to the click.
    // Their labels start empty and are passed on to CarList.
    const auto addPrice = [&](Object& parent, const char* name, ui::Sprite picture, int payment) -> ui::Button& {
        return kit::PriceButton(parent, name, row, std::move(picture), "", kit::Call(&CarList::OpenBuyPanel, payment));
    };
    // Coins and gems share a column so that buyButton stands for the two together; the cards
    // button stays outside it and has a reference of its own.
    Object& money = kit::Column(column, Item(0, kFit), 18);
    garage.buyButton = money;
    garage.carPriceText = kit::LabelOf(addPrice(money, "BuyCarCoins", art::CoinPicture(), CarList::kCoins));
    garage.carGemPriceText = kit::LabelOf(addPrice(money, "BuyCarGems", art::GemPicture(), CarList::kGems));
    ui::Button& cards = addPrice(column, "BuyCarCards", art::CardsPicture(), CarList::kCards);
    garage.cardButtonObj = cards.Owner();
    garage.cardPriceTxt = kit::LabelOf(cards);

    const auto addAction = [&](const char* name, const kit::ButtonSpec& spec, MenuPanel::Id panel) -> Object& {
        return kit::Button(column, name, row, spec, kit::Call(&PanelsHandler::Do, panel)).Owner();
    };
    constexpr auto kGlassy = kit::ButtonKind::Secondary;
    garage.customizeButton =
        addAction("Customize", {{"CUSTOMIZE", "شخصی سازی"}, "spray", kGlassy}, MenuPanel::Customize);
    garage.tuningButton = addAction("Tuning", {{"TUNING", "تیونینگ"}, "wrench", kGlassy}, MenuPanel::Tuning);
    garage.driveButton = addAction("Drive", {{"DRIVE", "رانندگی"}, "flag-checkered"}, MenuPanel::Modes);
}

void AddCounts(const MenuShell& shell, CarList& garage) {
    Object& header = kit::Holder(AddTitle(shell.Panel(MenuPanel::Garage), {"GARAGE", "گاراژ"}));
    garage.carCountText = kit::Tag(header, "", Item(kFit, 48));
    // Sits on the main panel's Garage object, which must therefore have been built before this
    // runs.
    garage.carCount2Text = kit::Tag(*shell.Panel(MenuPanel::Main).Find("Garage"), "", TopRight(-4, -14, kFit, 32));
}

void AddDistancePanel(Object& panel, CarList& garage) {
    Object& column = kit::Hidden(kit::Column(panel, Top(0, kTop, 480, kFit), 8));
    garage.kmPanel = column;
    garage.kmNeededToUnlockTxt = kit::Label(column, "", Item(0, 40));
    garage.KM_Fill = kit::Bar(column, Item(0, 16));
    garage.curKmTxt = kit::Label(column, "", Item(0, 32), kit::kCaption);
    garage.kmLockPriceTxt = kit::Amount(column, art::GemPicture(), "", Item(0, 48));
}

void AddBuyDialog(Object& screens, CarList& garage) {
    const auto dialog = kit::MakeDialog(&screens, "BuyCarDialog",
                                        {.title = {"BUY THIS CAR?", "این ماشین را می‌خری؟"},
                                         .icon = "car",
                                         .size = {900, 720},
                                         .onClose = kit::Call(&CarList::CloseBuyPanel)});
    garage.buyPanel = dialog.root;
    kit::Glow(dialog.body, Center(0, -30, 760, 380), kit::kInfo.WithAlpha(0.35f));
    ui::Image& picture = kit::Picture(dialog.body, {}, Fill(0, 0, 0, 64));
    ui::Text& name = kit::Label(dialog.body, "", BottomBand(0, 64), kit::kTitle.Sized(48).Plain());
    // Ties the dialog's picture and name to the car shown, so opening the dialog need not set
    // them.
    garage.onModelShown.Add(&picture, [&picture, &name](int id) {
        picture.sprite = CarSprite(id);
        name.text = DH::ins()->gameData.CarName[id];
    });

    // Cancel, the Back key and the dialog's own closing all end in CloseBuyPanel, so there is one
    // way out without buying.
    kit::OnBackKey(kit::Button(dialog.buttons, "BuyCarCancel", Item(300),
                               {{"CANCEL", "انصراف"}, "close", kit::ButtonKind::Secondary},
                               kit::Call(&CarList::CloseBuyPanel)));
    ui::Button& confirm = kit::Card(dialog.buttons, "BuyCarConfirm", Item(420), {.radius = 12, .skew = kit::kLean},
                                    kit::Call(&CarList::BuyCar));
    // Despite its name, buyBtnColor is the image on the button's own object and not a colour.
    garage.buyBtnColor = confirm.Owner().Get<ui::Image>();
    Object& face = kit::Row(confirm.Owner(), Fill(24, 0, 24, 0), 12);
    const kit::LabelStyle style = kit::kHeading.Colored(kit::kInk);
    kit::Label(face, {"BUY", "خرید"}, Item(kFit), style);
    // Icon and price start empty because one dialog serves coins, gems and cards; CarList also
    // gets the coin and gem pictures below.
    garage.priceIcon = kit::Picture(face, {}, Item(52, 52));
    garage.carPricePanelText = kit::Label(face, "", Item(kFit), style);
    garage.coinSP = art::CoinPicture();
    garage.gemSP = art::GemPicture();
}

} // namespace

CarList& BuildCarousel(const MenuShell& shell, Object& stand) {
    auto& garage = shell.screens.AddChild("Cars").Add<CarList>();
    // Keeps a reference to stand, which must live as long as this callback can be run. The car's
    // template must carry a SetCarDetails, whose StockParts runs before the caller gets the model.
    garage.makeModel = [&stand](int id) -> Object& {
        Object& model = CarTemplate(id).Make(&stand);
        model.Get<SetCarDetails>()->StockParts();
        return model;
    };
    AddStrip(shell, garage);
    AddActions(shell, garage);
    AddCounts(shell, garage);
    AddDistancePanel(shell.Panel(MenuPanel::Garage), garage);
    AddBuyDialog(shell.screens, garage);
    return garage;
}

} // namespace ruvo::scenes
