/*
 * Fills five of the shop's tabs: parts chests, car chests, tickets, daily offers and VIP. Each
 * builder lays tiles on a tab and hands their price labels to a game handler, which can then
 * rewrite the text. The chest tabs look their handlers up through ins(), while the other three add
 * theirs to the handlers object first. Handlers receive labels by position, so the order in which
 * tiles are made is part of the contract. Presses go back to the same handlers with the tile's
 * index or product id.
 */
#include "scenes/store/ShopTabs.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/store/GooglePayments.h"
#include "game/store/Pass.h"
#include "game/store/RewardTables.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/Shop_DailyOffers.h"
#include "game/store/Shop_TicketHandler.h"
#include "game/store/Shop_VIP.h"
#include "game/store/SpinWheel.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"
#include "scenes/store/RewardView.h"
#include "scenes/store/ShopTile.h"

namespace ruvo::scenes {
namespace {

/// The free chest and the three paid ones; `check` is given the chest's id.
void AddChests(Object& shelf, ChestTab& handler, bool isCar, void (*check)(int)) {
    // The free chest's price label goes to timerTxt and only the paid ones go to costs. Starting
    // from an empty list, tier 1 therefore lands at costs[0] and tier 3 at costs[2], while check
    // still receives the tier itself.
    for (int tier = 0; tier < kChestTiers; ++tier) {
        const RewardView view = ViewOf(isCar ? Reward::CarChest(tier) : Reward::Chest(tier));
        const bool free = tier == 0;
        const ShopTile tile = MakeShopTile(
            shelf, Format("{}Chest{}", isCar ? "Car" : "Parts", tier), Grow(),
            {view.amount, view.hue, {}, free ? nullptr : art::GemPicture(), free ? PriceLook::Free : PriceLook::Money},
            [check, tier] { check(tier); });
        // A temporary Chest is built just to ask for its card count, so the number on the tile
        // follows the game's own rule for that tier and chest type.
        const int cards = Chest{.id = tier, .isCar = isCar}.CardCount();
        tile.Show(view.picture, {Format("{} {}", cards, cards == 1 ? "card" : "cards"), Format("{} کارت", cards)});
        if (free) {
            handler.timerTxt = tile.price;
        } else {
            handler.costs.push_back(tile.price);
        }
    }
    kit::EnterInTurn(shelf, kit::Entry::FromBottom);
}

// The tile is made with an empty press action because the component that answers the press sits on
// the tile's own root and can only be added afterwards. The press is then connected by hand.
Shop_DailyOffers_Item& AddDailyOffer(Object& row, int id) {
    const ShopTile tile = MakeShopTile(row, Format("DailyOffer{}", id), Grow(),
                                       {.hue = kit::kInfo.Scaled(0.4f), .look = PriceLook::Dark}, {});
    auto& offer = tile.root.Add<Shop_DailyOffers_Item>();
    tile.root.Get<ui::Button>()->onClick.Add(kit::Call(offer, &Shop_DailyOffers_Item::OnPointerClick));
    offer.priceTxt = tile.price;
    // priceIcon is filled gem first, coin second, and that order is its index. Each icon is then
    // moved to the front of its siblings, so on screen the coin ends up before the gem.
    for (const ui::Sprite& currency : {art::GemPicture(), art::CoinPicture()}) {
        offer.priceIcon.push_back(kit::Picture(kit::Holder(tile.price), currency, Item(44, 44)).Owner());
        offer.priceIcon.back()->SetSiblingIndex(0);
    }
    RectOf(tile.stage).place = Fill(16, 16, 16, 100);
    offer.item = MakeCardCell(tile.stage, "Card", Fill());
    // The claimed mark is created once, here, while the callback is being built; each later call
    // only shows or hides it. Card and mark are captured, so the callback can refresh the tile
    // without searching for them.
    offer.shown.Add([card = offer.item, taken = Ref(AddClaimedMark(tile.stage))](const DailyOfferModel& model) {
        SetShown(taken, model.claimed);
        // A car card is told apart by its class colour and leaves before the name is set. The
        // other card types get their name from the type.
        if (model.cardType == kCarCard) return card->RarityColor(CarColor(model.cardClass));
        const kit::Words name = CardName(model.cardType);
        card->nameTxt->text = LH::DC(name.en, name.fa);
    });
    return offer;
}

// These lines only describe the membership. The rules behind them live in game code, so a changed
// rule needs its text changed here too.
void AddPerks(Object& row) {
    struct Perk {
        ui::Sprite picture;
        kit::Words text;
    };
    const Perk kPerks[] = {
        {art::CoinHeapPicture(3), {"Double money and gold from races", "پول و طلای دو برابر در مسابقه ها"}},
        {art::ChestPicture(3), {"League chests unlock twice as fast", "باز شدن جعبه های لیگ در نصف زمان"}},
        {art::TrophyPicture(1), {"A league chest for second place", "جعبه لیگ برای مقام دوم"}},
        {art::FlagsPicture(), {"Distance counts double", "کیلومتر دو برابر"}},
        {art::NoAdsPicture(), {"No advertisements", "بدون تبلیغات"}},
    };
    for (const Perk& perk : kPerks) {
        Object& cell = kit::Group(row, "Perk", Grow());
        // The picture stops 92 above the bottom and the text band is 84 high, which leaves a gap
        // of 8 between them.
        kit::Picture(cell, perk.picture, Fill(0, 0, 0, 92));
        kit::Label(cell, perk.text, BottomBand(0, 84), kit::kLabel.Sized(26).Wrapped().Top());
    }
}

} // namespace

void BuildChestTab(Object& tab) {
    Object& shelf = AddShelf(tab, {"PARTS CHESTS", "جعبه های قطعات"},
                             {"Cards for rims, spoilers, patterns and more. Better chests hold rarer cards.",
                              "کارت رینگ، باله، طرح بدنه و قطعات دیگر. جعبه بهتر، کارت کمیاب تر."});
    // AddChests takes a plain function pointer, so this lambda cannot capture anything and looks
    // the handler up again at each press. An instance must also exist already when the tab is
    // built.
    AddChests(shelf, *Shop_BoxHandler::ins(), false, [](int id) { Shop_BoxHandler::ins()->Check(id); });
}

void BuildCarChestTab(Object& tab) {
    Object& shelf = AddShelf(tab, {"CAR CHESTS", "جعبه های ماشین"},
                             {"Car cards unlock cars and raise their stars. Better chests hold faster cars.",
                              "با کارت ماشین، ماشین ها را باز کنید و ستاره بگیرید. جعبه بهتر، ماشین سریع تر."});
    // The handler is given the whole tab, not just the shelf inside it.
    Shop_CarBoxHandler::ins()->panel = tab;
    AddChests(shelf, *Shop_CarBoxHandler::ins(), true, [](int id) { Shop_CarBoxHandler::ins()->Check(id); });
}

void BuildTicketTab(Object& tab, Object& handlers) {
    auto& packs = handlers.Add<Shop_TicketHandler>();
    Object& shelf = AddShelf(tab, {"SILVER TICKETS", "بلیط های نقره ای"},
                             {"Each ticket is one spin of the lucky wheel. A free one comes every 10 hours.",
                              "هر بلیط یک چرخش گردونه شانس است. هر 10 ساعت یک بلیط رایگان بگیرید."});
    // Shared by the free tile and the packs, so a single ticket gets the singular word and the
    // single-ticket picture wherever it appears.
    const auto showTickets = [](const ShopTile& tile, int count) {
        tile.Show(ViewOf(Reward::Tickets(count)).picture,
                  {Format("{} {}", count, count == 1 ? "ticket" : "tickets"), Format("{} بلیط", count)});
    };
    const ShopTile free =
        MakeShopTile(shelf, "FreeTicket", Grow(), {{"Free", "رایگان"}, kit::kGood, {}, {}, PriceLook::Free},
                     kit::Call(&SpinWheel::GetFreeTicket));
    showTickets(free, 1);
    // The free tile's price label is handed to the wheel, so a SpinWheel instance is needed before
    // this tab is built. The label stays out of packs.costs, which keeps costs[id] in step with
    // the pack id.
    SpinWheel::ins()->shop_nextTicketTimeTxt = free.price;
    // Ids count from 0 for the handler and from 1 for the player: id 0 reads "Ticket Pack 1" and
    // takes the hue of chest tier 1. ChestHue clamps its tier, so from id 2 on the packs share the
    // last hue.
    for (int id = 0; id < Count(kTicketPacks); ++id) {
        const ShopTile tile = MakeShopTile(shelf, Format("TicketPack{}", id), Grow(),
                                           {{Format("Ticket Pack {}", id + 1), Format("بسته بلیط {}", id + 1)},
                                            ChestHue(id + 1),
                                            {},
                                            art::GemPicture()},
                                           kit::Call(&Shop_TicketHandler::Check, id));
        showTickets(tile, kTicketPacks[id]);
        packs.costs.push_back(tile.price);
    }
    kit::EnterInTurn(shelf, kit::Entry::FromBottom);
}

void BuildDailyOffersTab(Object& tab, Object& handlers) {
    // Half the offers go in each row, which needs an even count of at least 2. With 6 offers a row
    // holds 3 and new rows start at ids 0 and 3; with 7, id 6 would open a third row.
    constexpr int kPerRow = Shop_DailyOffers::kOfferCount / 2;
    auto& offers = handlers.Add<Shop_DailyOffers>();
    offers.panel = tab;
    // Pushed in order of card type, so the type serves as the index into this list.
    for (int type = 0; type < kCardTypeCount; ++type) offers.customizeItemsSprites.push_back(CardPicture(type));
    Object& column = kit::Column(tab, Fill(), 16);
    offers.timer_txt = kit::Label(column, "", Item(0, 40), kit::kLabel.Colored(kit::kGold).Natural());
    // Id 0 always meets the row condition, so the pointer is set before its first use.
    Object* row = nullptr;
    for (int id = 0; id < Shop_DailyOffers::kOfferCount; ++id) {
        if (id % kPerRow == 0) row = &kit::Row(column, Grow(), 16);
        offers.items.push_back(AddDailyOffer(*row, id));
    }
}

void BuildVipTab(Object& tab, Object& handlers) {
    auto& vip = handlers.Add<Shop_VIP>();
    handlers.Add<VIP>();
    vip.vipKey = DH::ins()->gameData.vipChecker;
    Object& column = kit::Column(tab, Fill());
    Object& perks = kit::Panel(column, "Perks", Grow(0.7f));
    kit::Label(perks, {"VIP MEMBERSHIP", "عضویت ویژه"}, TopBand(14, 64), kit::kTitle.Sized(46).Colored(kit::kGold));
    AddPerks(kit::Row(perks, Fill(24, 96, 24, 10)));

    Object& shelf = kit::Row(column, Grow());
    for (int tier = 0; tier < kVipTiers; ++tier) {
        const int months = Shop_VIP::Months(tier);
        const ShopTile tile = MakeShopTile(
            shelf, Format("VipTier{}", tier), Grow(),
            {{Format("{} {}", months, months == 1 ? "Month" : "Months"), Format("{} ماه", months)}, kit::kOrange},
            [tier] { Shop_VIP::TryToPurchase(Shop_VIP::ProductId(tier)); });
        // The crown grows with the tier: 0.66 for tier 0, 0.83 for tier 1 and 1.0 for tier 2.
        RectOf(tile.Show(art::CrownPicture())).scale = 0.66f + 0.17f * static_cast<float>(tier);
        vip.prices_txt.push_back(tile.price);
        // The same label is also registered with the payments object, at kVip plus the tier. The
        // price slots from kVip on must therefore stay consecutive, one for each tier, and
        // GooglePayments must exist by now.
        GooglePayments::ins()->prices[GooglePayments::kVip + tier] = tile.price;
    }
    // This tile sells nothing itself: it opens the season pass page, its "VIEW" text is fixed, and
    // its label is registered nowhere.
    MakeShopTile(shelf, "ShopPass", Grow(),
                 {{"Pro Pass", "بلیط حرفه ای"}, kit::kViolet, {"VIEW", "مشاهده"}, {}, PriceLook::Free},
                 [] { Pass_OpenHelper::Do(true); })
        .Show(art::PassPicture());
}

} // namespace ruvo::scenes
