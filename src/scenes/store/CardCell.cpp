/*
 * Makes the cards of the store and the garage's parts, with their names, pictures and colours, and
 * the pop-up that describes them. MakeCardCell lays out a blank cell; MakeOpenableCard adds the
 * description and the tap, and MakePartCard and MakeCarCard build on that. A part card leaves here
 * with its picture, words and colour, a car card with its colour alone. Card type, rarity and car
 * id are plain integers that index tables, so their order and range matter throughout.
 */
#include "scenes/store/CardCell.h"

#include "art/cars/CarCatalog.h"
#include "art/pictures/StorePictures.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/CarClasses.h"
#include "game/playerdata/LH.h"
#include "game/store/Inventory_Item_Details.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {
namespace {

// Plain pointers to string literals, which last as long as the program. The names serve CardName,
// and the longer texts become a cell's description.
struct CardTexts {
    const char *name, *nameFa, *use, *useFa;
};
// Indexed by card type, so the rows must keep the order of the card type constants. A new type
// needs its row here: the array would still compile without it, but with null pointers in place of
// the texts.
constexpr CardTexts kCardTexts[kCardTypeCount] = {
    {"Pattern", "طرح بدنه", "Spend these cards in the garage on a paint pattern of the same rarity.",
     "با این کارت ها در گاراژ یک طرح بدنه هم رده بخرید."},
    {"Rims", "رینگ", "Spend these cards in the garage on a set of rims of the same rarity.",
     "با این کارت ها در گاراژ یک دست رینگ هم رده بخرید."},
    {"Brakes", "ترمز", "Spend these cards in the garage on brake calipers of the same rarity.",
     "با این کارت ها در گاراژ کالیپر ترمز هم رده بخرید."},
    {"Spoiler", "باله", "Spend these cards in the garage on a spoiler of the same rarity.",
     "با این کارت ها در گاراژ یک باله هم رده بخرید."},
    {"Suspension", "جلوبندی", "Spend these cards in the garage to set your car's ride height and camber.",
     "با این کارت ها در گاراژ ارتفاع و زاویه چرخ های ماشین را تنظیم کنید."},
    {"Plate", "پلاک", "Spend these cards in the garage to write your own number plate.",
     "با این کارت ها در گاراژ پلاک دلخواه خود را بنویسید."},
    {"Fly Kit", "کیت پرواز", "Spend these cards in the garage on the kit that makes your car fly.",
     "با این کارت ها در گاراژ کیت پرواز ماشین را بخرید."},
    {"Back-fire", "آتش اگزوز", "Spend these cards in the garage on an exhaust that spits flames.",
     "با این کارت ها در گاراژ آتش اگزوز بخرید."},
    {"Cars", "ماشین", "Collect these cards to unlock this car in the garage, and then to raise its stars.",
     "با جمع کردن این کارت ها این ماشین را در گاراژ باز کنید و ستاره های آن را بالا ببرید."},
    {"Interior", "داخل ماشین", "Spend these cards in the garage on an interior of the same rarity.",
     "با این کارت ها در گاراژ یک نمای داخلی هم رده بخرید."},
    {"Steering", "فرمان", "Spend these cards in the garage on a steering wheel of the same rarity.",
     "با این کارت ها در گاراژ یک فرمان هم رده بخرید."},
};

// Shared by the cells and the picture panel of the pop-up, so that a card looks the same in both.
constexpr ui::ImageLook kCardLook{.color = kit::kInfo,
                                  .gradient = Color::Hex(0x121A2E),
                                  .radius = 14,
                                  .border = 3,
                                  .borderColor = kWhite.WithAlpha(0.55f)};

// Spreads the rarities evenly over a part's models, the highest rarity getting the last one. With
// four rarities and 9 models, `last` is 8 and the ids are 2, 4, 6 and 8; with 3 models they are 1,
// 1, 1 and 2. Id 0 is skipped by the lower bound of 1, so a part needs at least two models.
ui::Sprite PartSprite(art::CarPart part, int rarity) {
    const int last = art::CarPartCount(part) - 1;
    // Multiplies before it divides: in whole numbers, `(rarity + 1) / kCardRarityCount` alone
    // would be 0 for each rarity but the highest.
    const int id = Max(1, last * (rarity + 1) / kCardRarityCount);
    // Captures copies, since the callable outlives this call and its locals.
    return ui::LazyTextureSprite([part, id] { return art::CarPartPicture(part, id); });
}

// The card type indexes the table unchecked here, so it must be from 0 to `kCardTypeCount - 1`.
Inventory_Item& MakeOpenableCard(Object& parent, std::string name, const Place& place, int cardType) {
    Inventory_Item& cell = MakeCardCell(parent, std::move(name), place);
    cell.en_description = kCardTexts[cardType].use;
    cell.fa_description = kCardTexts[cardType].useFa;
    kit::MakePressable(cell.Owner(), kit::Call(cell, &Inventory_Item::OnPointerClick));
    return cell;
}

} // namespace

// Six part types vary with the rarity, and four others have one fixed picture. Car cards and
// unknown types fall to the default, the general picture of cards.
ui::Sprite CardPicture(int cardType, int rarity) {
    switch (cardType) {
    case kPatternCard: return PartSprite(art::CarPart::Pattern, rarity);
    case kRimCard: return PartSprite(art::CarPart::Rim, rarity);
    case kBrakeCard: return PartSprite(art::CarPart::Caliper, rarity);
    case kSpoilerCard: return PartSprite(art::CarPart::Spoiler, rarity);
    case kSuspensionCard: return art::SuspensionPicture();
    case kPlateCard: return art::PlatePicture();
    case kFlyCard: return art::FlyKitPicture();
    case kBackFireCard: return art::BackFirePicture();
    case kInteriorCard: return PartSprite(art::CarPart::Interior, rarity);
    case kSteeringCard: return PartSprite(art::CarPart::SteeringWheel, rarity);
    default: return art::CardsPicture();
    }
}

// Gives empty words for a type outside the table, so a caller may pass one that it has not
// checked.
kit::Words CardName(int cardType) {
    if (cardType < 0 || cardType >= kCardTypeCount) return {};
    return {kCardTexts[cardType].name, kCardTexts[cardType].nameFa};
}

kit::Words RarityName(int rarity) {
    // In the order of the rarity constants, from common to legendary. The index is clamped, so a
    // rarity below the range reads as Common and one above it as Legendary.
    const kit::Words kNames[] = {
        {"Common", "معمولی"}, {"Rare", "کمیاب"}, {"Epic", "حماسی"}, {"Legendary", "افسانه ای"}};
    return kNames[Clamp<int>(rarity, kCommonCard, kLegendaryCard)];
}

ui::Sprite CarSprite(int carId) {
    return ui::LazyTextureSprite([carId] { return art::CarPicture(carId); });
}

Color CarColor(int carId) {
    constexpr Color kByClass[] = {Color::Hex(0x7F93B5), Color::Hex(0x22B893), Color::Hex(0x2F8CF0),
                                  Color::Hex(0x9A5BFF), Color::Hex(0xFF9A1F)};
    // Not clamped, unlike the rarity: a class needs a colour in the list above, so a sixth class
    // means a sixth colour.
    return kByClass[CarClassOf(carId)];
}

Inventory_Item& MakeCardCell(Object& parent, std::string name, const Place& place) {
    Object& card = kit::Group(parent, std::move(name), place);
    auto& cell = card.Add<Inventory_Item>();
    cell.baseImg = card.Add<ui::Image>(kCardLook);
    cell.rarityColor = kCardLook.color;
    // The order counts: MakePartCard puts its picture into `icons[0]`. The second, slightly larger
    // picture covers nearly the same area, so it starts hidden.
    cell.icons.push_back(kit::Picture(card, {}, Span({0.1f, 0.15f}, {0.9f, 0.77f})));
    cell.icons.push_back(kit::Hidden(kit::Picture(card, {}, Span({0.02f, 0.15f}, {0.98f, 0.8f}))));

    Object& foot =
        kit::Shape(card, Span({0.04f, 0.79f}, {0.96f, 0.965f}), {.color = kit::kInk.WithAlpha(0.7f), .radius = 9})
            .Owner();
    cell.nameTxt = kit::Label(foot, "", Fill(6, 0, 6, 0), kit::kLabel.Sized(24));
    cell.typeTxt = kit::Label(card, "", TopLeft(14, 6, 60, 44), kit::kHeading.Sized(34).Left().Shadowed());
    cell.amountTxt = kit::Label(card, "x0", TopRight(14, 6, 110, 44), kit::kHeading.Sized(34).Right().Shadowed());
    return cell;
}

Inventory_Item& MakePartCard(Object& parent, std::string name, const Place& place, int cardType, int rarity) {
    Inventory_Item& cell = MakeOpenableCard(parent, std::move(name), place, cardType);
    // Both come in two languages, and the cell keeps each apart in its own field.
    const kit::Words type = CardName(cardType), rank = RarityName(rarity);
    cell.en_type = type.en;
    cell.fa_type = type.fa;
    cell.en_rarity = rank.en;
    cell.fa_rarity = rank.fa;
    // The cell holds the picture a second time, next to the one that its icon shows.
    cell.icons[0]->sprite = cell.sprite = CardPicture(cardType, rarity);
    kit::SetWords(*cell.nameTxt, type);
    cell.RarityColor(CF::RarityColor(rarity, 1));
    return cell;
}

Inventory_Item& MakeCarCard(Object& parent, std::string name, const Place& place, int carId) {
    Inventory_Item& cell = MakeOpenableCard(parent, std::move(name), place, kCarCard);
    // The picture and the name stay blank until the card is dressed.
    cell.RarityColor(CarColor(carId));
    return cell;
}

void BuildCardDetails(Object& screens) {
    auto& details = screens.AddChild("CardDetails").Add<Inventory_Item_Details>();
    // The layer is 10 above that of the chest reveal, so that a dealt card can be looked at
    // without leaving the reveal. The component sits on an object of its own, apart from the panel
    // that is shown and hidden.
    const auto dialog = kit::MakeDialog(&screens, "CardDialog",
                                        {.icon = "cards",
                                         .size = {1120, 620},
                                         .onClose = kit::Call(&Inventory_Item_Details::Close),
                                         .hasButtons = false,
                                         .layer = kit::Layer::kReveal + 10});
    details.panel = dialog.root;
    details.typeTxt = dialog.title;
    Object& beside = kit::Group(dialog.root, "CardDialogOutside");
    // Moved to the front of the sibling order so that it lies beneath the dialog's body. Left as
    // the last child, it would lie on top and take the taps meant for the dialog.
    beside.SetSiblingIndex(0);
    beside.Add<ui::Button>().onClick.Add(kit::Call(&Inventory_Item_Details::CloseArea));

    details.bg_icon = kit::Shape(dialog.body, LeftBand(0, 440), kCardLook);
    Object& frame = kit::Group(details.bg_icon->Owner(), "Frame", Center(0, 0, 400, 400));
    details.rect = RectOf(frame);
    // Two pictures fill the same frame, matching the two icons of a cell.
    details.icon = kit::Picture(frame, {}, Fill());
    details.icon2 = kit::Picture(frame, {}, Fill());

    Object& facts = kit::Column(dialog.body, Fill(480, 10, 0, 10));
    details.rarityTxt = kit::Label(facts, "", Item(0, 76), kit::kTitle);
    details.descriptionTxt = kit::Label(facts, "", Grow(), kit::kBody.Sized(32).Top());
    Object& stock = kit::Row(facts, Item(0, 96));
    stock.Add<ui::Image>(kit::kWell);
    details.amountTxt = kit::Amount(stock, art::CardsPicture(), "", Grow(), kit::kTitle.Sized(50));
}

} // namespace ruvo::scenes
