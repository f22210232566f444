/*
 * Shows the weekly bundle on its tiles, starts its payment and grants it. Initialize copies the
 * current record into model, from which Check takes the product name. Do looks the record up again
 * through the player's regularOfferIndex, so it can grant without the tiles or an instance.
 */
#include "game/store/Shop_SpecialOffer.h"

#include "engine/ui/Image.h"
#include "game/store/CafePayment.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

/// The first record stands in for an index that the table does not hold.
SpecialOffersModel BundleRecord(int index) { return At(Content().specialOffers, index, Content().specialOffers[0]); }

} // namespace

void Shop_SpecialOffer_Item::Check() { Shop_SpecialOffer::ins()->Check(); }

void Shop_SpecialOffer::Initialize(int index) {
    // The table must hold at least one record, because the fallback is read even when the index is
    // good.
    model = BundleRecord(index);
    for (Shop_SpecialOffer_Item* tile : items) {
        // Each tile needs a picture and a label for every type in the record; neither list is
        // checked.
        for (int i = 0; i < Count(model.types); ++i) {
            tile->itemSprite[i]->sprite = At(sprites, model.types[i]);
            tile->itemsName[i]->text = LH::DC(model.packNames_en[i], model.packNames_fa[i]);
        }
        // Elsewhere the price labels are left as they are.
        if (CafePayment::IsIran()) {
            tile->prices[0]->text = Toman(model.price, "grey");
            tile->prices[1]->text = Toman(model.realPrice, "grey");
        }
        SetShown(tile->soldOutObject, Player().offerSoldOut);
    }
}

void Shop_SpecialOffer::Check() {
    if (!Player().offerSoldOut) CafePayment::ins()->Purchase(model.offersName);
}

void Shop_SpecialOffer::Do(std::string_view check) {
    if (IsGuard(check)) Holder().SpecialOffers_Buy(BundleRecord(Player().regularOfferIndex).id, check);
}

void Shop_SpecialOffer::Active(bool con, int id) {
    ShowOnly(bundles, id);
    SetShown(panel, con);
}

} // namespace ruvo
