/*
 * Builds the offers tab: starter packs and a weekly bundle on two pages in one place, then car
 * offers, car packs and the ad removal. A pop-up repeats the two pages. Prices from the asset are
 * written at build time, while the starter and bundle price labels are registered with
 * GooglePayments and their items. Both offer handlers must be added before AddPages, which reaches
 * them through `ins()`.
 */
#include "scenes/store/ShopTabs.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/playerdata/CarClasses.h"
#include "game/playerdata/DH.h"
#include "game/store/CafePayment.h"
#include "game/store/CarPackHandler.h"
#include "game/store/GooglePayments.h"
#include "game/store/RemoveAdHandler.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/Shop_SpecialOffersItem.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"
#include "scenes/store/RewardView.h"
#include "scenes/store/ShopTile.h"

namespace ruvo::scenes {
namespace {

/// The content of "store/shop.json".
struct FixedPrices {
    struct Price {
        int toman = 0;
        std::string google;
        RUVO_FIELDS(toman, google)
    };
    Price removeAds;
    std::array<Price, 2> carPacks;
    // Plain toman amounts, because the car offers are built only where CafePayment::IsIran()
    // holds. They match kCarOfferIds by position.
    std::array<int, kCarOfferIds.size()> carOffers{};
    RUVO_FIELDS(removeAds, carPacks, carOffers)
};

/// Each offer stands twice: in the shop and in the pop-up.
enum Twin { kInShop, kInPopUp };

// Keeps the object names of the twins apart: "Bundle" in the shop becomes "PopUpBundle" in the
// pop-up.
std::string TwinName(std::string_view name, Twin twin) { return Format("{}{}", twin == kInPopUp ? "PopUp" : "", name); }

kit::Words TomanWords(int price) { return {Format("{} Toman", price), Format("{} تومان", price)}; }
// The toman price is worded in both languages, while the `google` text is a single string used as
// it stands.
kit::Words PriceWords(const FixedPrices::Price& price) {
    return CafePayment::IsIran() ? TomanWords(price.toman) : price.google;
}

// The stage and the car fill the same frame, and the strip below them is kept free for the name.
// `car` indexes CarName, so it has to be a number from that table.
void AddCar(Object& parent, const Place& place, int car) {
    constexpr float kNameHeight = 40;
    Object& stand = kit::Group(parent, "Car", place);
    kit::Picture(stand, art::CarStagePicture(CarColor(car)), Fill(0, 0, 0, kNameHeight));
    kit::Picture(stand, CarSprite(car), Fill(0, 0, 0, kNameHeight));
    kit::Label(stand, ToUpper(DH::ins()->gameData.CarName[car]), BottomBand(0, kNameHeight, 12),
               kit::kHeading.Sized(26));
}

// Builds pack `k` for one twin. The tap passes the pack's index to Shop_SpecialOffers, while the
// item component holds the product id and the sold key.
Shop_SpecialOffersItem& AddStarterTile(Object& page, int k, Twin twin) {
    const StarterPack& pack = kStarterPacks[k];
    const ShopTile tile = MakeShopTile(
        page, TwinName(Format("StarterPack{}", k), twin), Grow(),
        {{Format("STARTER PACK {}", k + 1), Format("بسته شروع {}", k + 1)}, k == 0 ? kit::kInfo : kit::kViolet},
        kit::Call(&Shop_SpecialOffers::Check, k));
    kit::Tag(tile.root, {Format("x{} VALUE", pack.priceMultiple), Format("ارزش {} برابر", pack.priceMultiple)},
             TopRight(-4, -8, kFit, 38), kit::kGold);
    AddCar(tile.stage, Span({0, 0}, {0.6f, 1}), pack.car);
    Object& extras = kit::Column(tile.stage, Span({0.62f, 0}, {1, 1}), 8);
    for (const Reward& reward :
         {Reward::Coins(pack.coins), Reward::Gems(pack.gems), Reward::CarChest(pack.chestTier)}) {
        const RewardView view = ViewOf(reward);
        Object& cell = kit::Shape(extras, Grow(), kit::kWell).Owner();
        kit::Picture(cell, view.picture, Left(8, 0, 82, 82));
        kit::Label(cell, view.amount, Right(6, -13, 164, 40), kit::kHeading.Sized(32));
        kit::Label(cell, view.kind, Right(6, 21, 164, 28), kit::kCaption);
    }

    auto& item = tile.root.Add<Shop_SpecialOffersItem>();
    item.id = pack.productId;
    item.save = pack.soldKey;
    auto& labels = GooglePayments::ins()->prices;
    // The twins sit side by side: pack 0 takes offsets 0 in the shop and 1 in the pop-up, pack 1
    // takes 2 and 3. The same label goes to GooglePayments and to the item, and the old price uses
    // the same offsets in its own block.
    labels[GooglePayments::kStarters + 2 * k + twin] = item.price_txt = tile.price;
    labels[GooglePayments::kStarterReferences + 2 * k + twin] = item.offPrice_txt = tile.AddOldPrice();
    return item;
}

Shop_SpecialOffer_Item& AddBundleTile(Object& page, Twin twin) {
    const ShopTile tile =
        MakeShopTile(page, TwinName("Bundle", twin), Grow(),
                     {.title = {"WEEKLY BUNDLE", "بسته هفتگی"}, .hue = kit::kViolet, .look = PriceLook::Dark}, {});
    auto& item = tile.root.Add<Shop_SpecialOffer_Item>();
    // The tile was made without an action, because the tap has to go to `item`, which can be added
    // only once the tile's root exists.
    tile.root.Get<ui::Button>()->onClick.Add(kit::Call(item, &Shop_SpecialOffer_Item::Check));
    Object& contents = kit::Row(tile.stage, Fill(60, 0, 60, 0));
    // Makes one cell per entry of `types`, with a plus before all but the first. Pictures and
    // names start blank and are pushed together, so index i means the same content in both lists.
    for (int i = 0; i < Count(SpecialOffersModel{}.types); ++i) {
        if (i > 0) kit::Icon(contents, "plus", Item(64, 64), kit::kAccent);
        Object& cell = kit::Group(contents, "Content", Grow());
        item.itemSprite.push_back(AddLitPicture(cell, {}, Fill(0, 0, 0, 56)));
        item.itemsName.push_back(kit::Label(cell, "", BottomBand(4, 50), kit::kHeading));
    }
    RectOf(tile.priceRow).place = Bottom(0, 16, 720, 72);
    // The current price comes first and the old one second. GooglePayments gets the same two
    // labels, each in its own block at the twin's offset.
    item.prices = {tile.price, tile.AddOldPrice()};
    GooglePayments::ins()->prices[GooglePayments::kBundle + int{twin}] = item.prices[0];
    GooglePayments::ins()->prices[GooglePayments::kBundleReference + int{twin}] = item.prices[1];

    // The cover is added after the contents, so it lies over the whole tile once it is shown.
    item.soldOutObject = kit::Hidden(
        kit::Shape(tile.root, Fill(), {.color = kit::kInk.WithAlpha(0.7f), .radius = kit::kRadius}).Owner());
    RectOf(kit::Holder(kit::Tag(*item.soldOutObject, {"Sold Out", "فروخته شد"}, Center(0, 0, kFit, 110), kit::kGold)))
        .rotation = 6;
    return item;
}

/// The starter page and the bundle page, one over the other.
ObjectList AddPages(Object& area, Twin twin) {
    Shop_SpecialOffers& offers = *Shop_SpecialOffers::ins();
    Object& starters = kit::Row(area, Fill());
    for (int k = 0; k < Count(kStarterPacks); ++k) {
        (twin == kInShop ? offers.items : offers.popUpItem).push_back(AddStarterTile(starters, k, twin));
    }
    Object& bundle = kit::Hidden(kit::Row(area, Fill()));
    // Both twins go into one list. BuildOffersTab builds the shop first, so entry 0 is the shop's
    // tile and entry 1 the pop-up's.
    Shop_SpecialOffer::ins()->items.push_back(AddBundleTile(bundle, twin));
    // The starters are visible at first and the bundle is hidden. Callers keep the pages in this
    // order.
    return {starters, bundle};
}

void AddCarOffers(Object& row, const FixedPrices& prices) {
    for (int k = 0; k < Count(kCarOfferIds); ++k) {
        // Offer 0 goes with class 1, so the first entry of kCarClasses has no offer. The table
        // needs at least one entry more than kCarOfferIds.
        const CarClassInfo& carClass = kCarClasses[k + 1];
        const ShopTile tile =
            MakeShopTile(row, Format("CarOffer{}", k), Grow(),
                         {.hue = CarColor(carClass.firstId), .price = TomanWords(prices.carOffers[k])},
                         kit::Call(&Shop_SpecialOffers::Check_Car, k));
        auto& item = tile.root.Add<Shop_SpecialOffersItem>();
        // Counts on from car_typeC, so offer 2 gets the value two above it. The enumerators that
        // follow have to be consecutive and in the order of kCarOfferIds.
        item.type = static_cast<specialType>(static_cast<int>(specialType::car_typeC) + k);
        item.id = kCarOfferIds[k];
        item.price_txt = tile.price;
        item.itemName = tile.title;
        // Both pictures start empty and fill the same frame; `sp2` is added second and so lies
        // over `sp1`.
        item.sp1 = kit::Picture(tile.stage, {}, Fill(0, 0, 0, 40));
        item.sp2 = kit::Picture(tile.stage, {}, Fill(0, 0, 0, 40));
        kit::Tag(tile.stage, std::string(carClass.letter), TopLeft(0, 0, kFit, 44), kWhite);
        kit::Amount(tile.stage, ViewOf(kCarOfferChest).picture, {"+ Legandary chest", "+ جعبه افسانه ای"},
                    BottomBand(0, 44), kit::kLabel.Sized(26));
        Shop_SpecialOffers::ins()->carItems.push_back(item);
    }
}

void AddPacks(Object& row, Object& handlers, const FixedPrices& prices) {
    auto& packs = handlers.Add<CarPackHandler>();
    for (int k = 0; k < Count(prices.carPacks); ++k) {
        // Ids count from 1 and tile names from 0, so k = 0 gives the id "CarPack_1" on the tile
        // "CarPack0". The id both finds the cars and names the pack to CarPackHandler.
        const std::string id = Format("CarPack_{}", k + 1);
        const std::vector<int> cars = CarPackCars(id);
        // The share of the width is the number of cars, so a pack of three beside a pack of two is
        // given three shares to its two.
        const ShopTile tile = MakeShopTile(row, Format("CarPack{}", k), Grow(static_cast<float>(cars.size())),
                                           {{Format("CAR PACK {}", k + 1), Format("بسته ماشین {}", k + 1)},
                                            k == 0 ? kit::kGood : kit::kOrange,
                                            PriceWords(prices.carPacks[k])},
                                           [id] { CarPackHandler::Check(id); });
        Object& stands = kit::Row(tile.stage, Fill(), 6);
        for (const int car : cars) AddCar(stands, Grow(), car);
        (k == 0 ? packs.pack1 : packs.pack2) = tile.price;
    }
    const ShopTile noAds =
        MakeShopTile(row, "RemoveAds", Grow(1.3f), {{"NO ADS", "حذف تبلیغات"}, kit::kBad, PriceWords(prices.removeAds)},
                     [] { RemoveAdHandler::Check(RemoveAdHandler::kProductId); });
    noAds.Show(art::NoAdsPicture());
    handlers.Add<RemoveAdHandler>().cost = noAds.price;
}

// One dialog serves both handlers: `offerPanel` and `panel` are the same root, so hiding `panel`
// closes it for both. The pages leave 56 units free at the bottom for the timer line.
void BuildPopUp(Shop_SpecialOffers& offers, Shop_SpecialOffer& bundle, Object& screens) {
    const auto dialog = kit::MakeDialog(&screens, "Offer",
                                        {.title = {"SPECIAL OFFER", "پیشنهاد ویژه"},
                                         .icon = "sale",
                                         .size = {1620, 760},
                                         .onClose = [] { SetShown(Shop_SpecialOffer::ins()->panel, false); },
                                         .hasButtons = false});
    offers.offerPanel = bundle.panel = dialog.root;
    bundle.bundles = AddPages(kit::Group(dialog.body, "Pages", Fill(0, 6, 0, 56)), kInPopUp);
    offers.offerPanelTimer_txt = kit::Label(dialog.body, "", BottomBand(-6, 44), kit::kLabel.Colored(kit::kGold));
}

} // namespace

void BuildOffersTab(Object& tab, Object& handlers) {
    const auto prices = LoadAsset<FixedPrices>("store/shop.json");
    auto& offers = handlers.Add<Shop_SpecialOffers>();
    auto& bundle = handlers.Add<Shop_SpecialOffer>();
    // By `SpecialOffersModel.types`.
    bundle.sprites = {art::CrownPicture(),     art::PassPicture(),      art::GemHeapPicture(5),
                      art::CoinHeapPicture(5), art::CarChestPicture(3), art::TicketFanPicture(7)};

    offers.panel = tab;
    Object& list = kit::ScrollColumn(tab, "OfferList", Fill(-12), 16);
    offers.timer_txt = kit::Label(list, "", Item(0, 40), kit::kLabel.Colored(kit::kGold));
    // Heights are set for the reference screen and stretched with the canvas. At 1.25 times the
    // reference height the pages get 595 units instead of 476 and the packs 450 instead of 360,
    // while the car offers stay at 400.
    const float tallness = ui::CanvasSize().y / ui::kReferenceSize.y;
    offers.offers = AddPages(kit::Group(list, "Pages", Item(0, 476 * tallness)), kInShop);
    if (CafePayment::IsIran()) AddCarOffers(kit::Row(list, Item(0, 400)), prices);
    AddPacks(kit::Row(list, Item(0, 360 * tallness)), handlers, prices);
    // The pop-up is attached to the parent of the handlers and not to the tab, so it can be shown
    // while the tab is hidden.
    BuildPopUp(offers, bundle, *handlers.Parent());
}

} // namespace ruvo::scenes
