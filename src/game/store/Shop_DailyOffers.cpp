/*
 * Keeps the player's daily set of ten card offers and sells from it. Initialize shows the stored
 * set, or draws and stores a new one, and fills the tiles. A click goes from the tile to Check,
 * which tests the budget and asks for confirmation; AcceptAlert then goes through the cost checker
 * and calls Do, which grants the cards and redraws. The chosen offer travels between these steps
 * in currentOffer.
 */
#include "game/store/Shop_DailyOffers.h"

#include "game/menu/CA.h"
#include "game/store/ChestDraw.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr float kPriceFontSize = 37;
constexpr float kSoldFontSize = 30;

// What a tile may offer: the kind of card, how good it is, and the upper bound for the number of
// cards.
struct Slot {
    bool isCar;
    int rank; ///< the rarity, or the car's class
    int mostCards;
};
// The position is the offer's id and its tile. Stored offers are matched to this table by position
// when their art is chosen, so reordering it would dress an already stored set wrongly.
constexpr std::array<Slot, Shop_DailyOffers::kOfferCount> kSlots{{
    {false, kCommonCard, 5},
    {false, kCommonCard, 5},
    {false, kRareCard, 5},
    {false, kEpicCard, 3},
    {false, kLegendaryCard, 3},
    {true, kClassD, 4},
    {true, kClassC, 4},
    {true, kClassB, 3},
    {true, kClassA, 2},
    {true, kClassS, 2},
}};

DailyOfferModel DrawOffer(int id) {
    const Slot& slot = kSlots[id];
    DailyOfferModel offer;
    offer.id = id;
    offer.priceType = static_cast<int>(PriceType::Coin);
    if (slot.isCar) {
        offer.cardType = kCarCard;
        // For a car, cardClass holds the car's id and not its class; the class appears only as
        // text in className.
        offer.cardClass = offer.bg = offer.main = RandomCar(slot.rank);
        offer.className = DH::GetCarClassNameByNumber(offer.cardClass);
        offer.carName = Content().CarName[offer.cardClass];
    } else {
        offer.cardType = offer.bg = RandomCardType(slot.rank);
        offer.cardClass = slot.rank;
        // A customisation card has no second picture.
        offer.main = -1;
    }
    offer.cardCount = CF::GetRandomValue(1, slot.mostCards);
    // The price covers the whole stack and is stored with the offer: three cards at 200 each cost
    // 600, and stay so for the day.
    offer.price = Holder().CardRealPrice(offer.cardType, offer.cardClass) * offer.cardCount;
    return offer;
}

bool CostsGems(const DailyOfferModel& offer) { return offer.priceType == static_cast<int>(PriceType::Gem); }

} // namespace

void Shop_DailyOffers_Item::Initialize(const DailyOfferModel& offer, ui::Sprite bg, ui::Sprite main) {
    currentOffer = offer;
    priceTxt->text = offer.claimed ? SoldOutText() : std::to_string(offer.price);
    priceTxt->size = offer.claimed ? kSoldFontSize : kPriceFontSize;
    ShowOnly(priceIcon, static_cast<int>(priceType));
    // No main picture means a customisation card, whose cardClass is a rarity. For a car it is an
    // id and would give a meaningless colour. The test has to precede SetupData, which moves main
    // away.
    if (!main) item->RarityColor(CF::RarityColor(offer.cardClass, 1));
    item->SetupData(std::move(bg), std::move(main), offer.className, offer.carName, offer.cardCount);
    // Sent last, so that listeners find the cell already filled.
    shown(offer);
}

void Shop_DailyOffers_Item::OnPointerClick() const {
    if (currentOffer.claimed) return Notification::Failure(Msg::kSoldOut);
    Shop_DailyOffers::ins()->Check(currentOffer);
}

void Shop_DailyOffers::Initialize(double offerTimer) {
    timer = offerTimer;
    // A set that is too short is redrawn too. This covers a player who has none yet, and it keeps
    // the lookups by position below in range.
    if (timer <= 0 || Count(Player().dailyoffers.offers) < kOfferCount) {
        std::vector<DailyOfferModel> drawn;
        for (int id = 0; id < kOfferCount; ++id) drawn.push_back(DrawOffer(id));
        Holder().DailyOffers_Set(drawn);
        timer = kSecondsPerDay;
    }
    const Shop_CarBoxHandler& art = *Shop_CarBoxHandler::ins();
    // The offers are indexed without a check, so there must not be more tiles than kOfferCount.
    for (int id = 0; id < Count(items); ++id) {
        const DailyOfferModel& offer = Player().dailyoffers.offers[id];
        if (kSlots[id].isCar) {
            items[id]->Initialize(offer, art.CarBgSprite(offer.bg), art.CarBaseSprite(offer.bg));
        } else {
            items[id]->Initialize(offer, At(customizeItemsSprites, offer.bg), nullptr);
        }
    }
}

void Shop_DailyOffers::Check(const DailyOfferModel& offer) {
    currentOffer = offer;
    const bool gems = CostsGems(offer);
    // Tested before the question is put, so the player is not asked to confirm a price out of
    // reach.
    if (!(gems ? Holder().Gem_BudgetChecker(offer.price, true) : Holder().BudgetChecker(offer.price, true))) return;
    AskToPay(CA::kDailyOffer, LH::DC("Are you sure you want to buy? ", "آیا از خرید این کارت  مطمئید؟"), offer.price,
             gems ? CA::kGemIcon : CA::kCoinIcon);
}

void Shop_DailyOffers::AcceptAlert() {
    // Do marks currentOffer as claimed, so a second confirmation ends here before any payment.
    if (currentOffer.claimed) return;
    const int price = currentOffer.price;
    if (CostsGems(currentOffer) ? Holder().Gem_CostChecker(price) : Holder().CostChecker(price)) Do(Guard());
}

void Shop_DailyOffers::Do(std::string_view check) {
    if (!IsGuard(check)) return;
    currentOffer.claimed = true;
    Holder().AddCard(currentOffer.cardType, currentOffer.cardCount, currentOffer.cardClass, false);
    // The claim is stored before Initialize reads the offers back, which is how the tile turns to
    // sold out. If the time has meanwhile run out, that same call draws the next set.
    Holder().DailyOffers_Claimed(currentOffer.id);
    Initialize(SecondsUntil(Player().dailyoffers.time));
    SFXHandler::Buttons(Sfx::kPurchase);
}

void Shop_DailyOffers::OnFrame() {
    // The countdown stands first in the condition so that it runs on hidden frames too.
    if (!CountDownRealTime(timer) || !IsShown(panel)) return;
    timer_txt->text =
        LH::DC("Daily Offers Remaining Time : ", "زمان باقی مانده تا پایان پیشنهاد روزانه : ") + CF::GetTime(timer);
}

} // namespace ruvo
