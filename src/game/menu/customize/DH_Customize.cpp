// The data holder's commits of a car's look. Each writes the driven car's record and then pays, so that no save holds
// a payment without its part.

#include "game/menu/customize/Accessories.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/menu/customize/ItemTab.h"
#include "game/menu/customize/SuspensionHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {
namespace {

constexpr int kCustomizeQuest = 15;
/// Whether a commit advances that quest. Spending cards advances it in any case.
enum class Quest { Skip, Count };

// The save comes last, so it takes in the part, the payment and the quest step together.
void Finish(DH& dh, int sound, Quest quest = Quest::Skip) {
    SFXHandler::Buttons(sound);
    if (quest == Quest::Count) dh.SetDailyQuest(kCustomizeQuest, 1);
    dh.Save();
}

// Does not look at the balance; Purchase in ColorTab and ItemTab asks BudgetChecker beforehand. A
// price of 0, as after a video, changes no coins but still plays the sound, may advance the quest
// and saves.
void PayCoins(DH& dh, int price, int sound, Quest quest) {
    dh.ChangeCoins(-price);
    Finish(dh, sound, quest);
}

// The gem counterpart, for plates, the fly kit, suspension and accessories. EquipmentTab::Purchase
// checks the gems before it commits.
void PayGems(DH& dh, int price, int sound, Quest quest) {
    dh.ChangeGems(-price);
    Finish(dh, sound, quest);
}

// `type` and `rarity` together name the pile that the cards come from. The tabs ask CardsChecker
// first, since nothing here tests whether the pile is large enough.
void PayCards(DH& dh, int type, int rarity, int amount, int sound, Quest quest = Quest::Skip) {
    dh.UseCards(type, rarity, amount);
    Finish(dh, sound, quest);
}

} // namespace

// The whole record is replaced, so its rarity has to be handed over from the old one. Fitting item
// 4 in colour 1 on a slot of rarity 3 leaves the rarity at 3.
void DH::SetSlot(PD_Cars_Data& slot, int item, int color, bool con) { slot = {item, color, con, slot.rarity}; }

void DH::SetAccessories(int id, bool con) {
    // Only these two accessories have a slot here; another id leaves the record as it was.
    if (id != Accessories::kBackFire && id != Accessories::kPoliceLight) return;
    PD_Cars_Data& slot = id == Accessories::kBackFire ? Car().backFire : Car().policeLight;
    // Item 1 means that the part is owned, and `con` whether it is on. Switching it off therefore
    // keeps the ownership, and the colour is carried over unchanged.
    SetSlot(slot, 1, slot.color, con);
}

void DH::RecolorSlot(PD_Cars_Data& slot, int color) {
    // Recolouring is free: the item, its switch and its rarity stay, and the new colour is saved
    // at once without a payment.
    slot.color = color;
    Finish(*this, Sfx::kPaint);
}

// Colours

void DH::CarColor(int id, int price) {
    // ColorTab::Submit calls this through its `commit` pointer and then reads `carsColors` back,
    // so the field must hold the new id on return.
    Car().carsColors = id;
    PayCoins(*this, price, Sfx::kPaint, Quest::Count);
}

void DH::WindowsColor(int id, int price) {
    Car().windowsColor = id;
    PayCoins(*this, price, Sfx::kPaint, Quest::Count);
}

void DH::CarsLightColor(int id, int price) {
    // Same steps as for the body and the windows, but a change of lights does not advance the
    // quest.
    Car().lightsColor = id;
    PayCoins(*this, price, Sfx::kPaint, Quest::Skip);
}

// Items

void DH::CarPatern(int patern, int color, bool con, int price) {
    // The overloads differ in what follows `con`: a single price means coins, while a type, a
    // rarity and an amount mean cards.
    SetCarPatern(patern, color, con);
    PayCoins(*this, price, Sfx::kPaint, Quest::Skip);
}

void DH::CarPatern(int patern, int color, bool con, int c_type, int c_classes, int amount) {
    SetCarPatern(patern, color, con);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPaint, Quest::Count);
}

void DH::CarDecal(int patern, int color, bool con, int price) {
    SetCarDecals(patern, color, con);
    PayCoins(*this, price, Sfx::kPaint, Quest::Count);
}

void DH::CarRing(int patern, int color, int price) {
    // Takes no `con`, unlike patterns, decals and spoilers: a commit can replace the rims but not
    // ask for them to be off. Brakes, interior and steering wheel work the same way.
    SetCarRings(patern, color);
    PayCoins(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::CarRing(int patern, int color, int c_type, int c_classes, int amount) {
    SetCarRings(patern, color);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPartFitted);
}

void DH::CarBrake(int patern, int color, int price) {
    SetCarBrakes(patern, color);
    PayCoins(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::CarBrake(int patern, int color, int c_type, int c_classes, int amount) {
    SetCarBrakes(patern, color);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPartFitted);
}

void DH::CarSpoiler(int patern, int color, bool con, int price) {
    SetCarSpoilers(patern, color, con);
    PayCoins(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::CarSpoiler(int patern, int color, bool con, int c_type, int c_classes, int amount) {
    SetCarSpoilers(patern, color, con);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPartFitted);
}

void DH::CarInterior(int patern, int color, int price) {
    SetCarInterior(patern, color);
    PayCoins(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::CarInterior(int patern, int color, int c_type, int c_classes, int amount) {
    SetCarInterior(patern, color);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPartFitted);
}

void DH::CarSteering(int patern, int color, int price) {
    SetCarSteeringWheel(patern, color);
    PayCoins(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::CarSteering(int patern, int color, int c_type, int c_classes, int amount) {
    SetCarSteeringWheel(patern, color);
    PayCards(*this, c_type, c_classes, amount, Sfx::kPartFitted);
}

// Equipment

void DH::Plate(const std::string& t, int price) {
    // From here on the prices are in gems, so callers must have checked the gem balance and not
    // the coins.
    Car().plate = t;
    PayGems(*this, price, Sfx::kPaint, Quest::Count);
}

// The price is ignored, because the cards are the whole payment.
void DH::Plate_Card(const std::string& t, int /*price*/, int _type, int _class, int _amount) {
    Car().plate = t;
    PayCards(*this, _type, _class, _amount, Sfx::kPaint);
}

void DH::Fly(bool con, int price) {
    // FlyHandler passes only true here, and its ForSale then finds the kit owned and withdraws the
    // offer.
    Car().fly = con;
    PayGems(*this, price, Sfx::kPartFitted, Quest::Count);
}

void DH::Fly_Card(bool con, int /*price*/, int _type, int _class, int _amount) {
    Car().fly = con;
    PayCards(*this, _type, _class, _amount, Sfx::kPartFitted);
}

void DH::SetCarSuspension(const PD_Suspension& sus, int price) {
    // The suspension is replaced as a whole, so `sus` must carry each setting that is to be kept,
    // not just the changed one.
    Car().suspension = sus;
    PayGems(*this, price, Sfx::kPartFitted, Quest::Skip);
}

void DH::SetCarSuspension_Card(const PD_Suspension& sus, int type, int carClass, int amount) {
    Car().suspension = sus;
    PayCards(*this, type, carClass, amount, Sfx::kPartFitted);
}

void DH::CarCustomizeAccessories(int id, bool con, int price) {
    // An id outside the list falls back to 1, counts as owned and costs nothing. For a part priced
    // at 30, the first call takes 30 gems and later switching on or off takes 0.
    const bool owned = At(GetCarAcc(), id, 1) != 0;
    SetAccessories(id, con);
    PayGems(*this, owned ? 0 : price, Sfx::kPartFitted, Quest::Skip);
}

void DH::CarCustomizeAccessories_Card(int /*id*/, bool con, int _type, int _class, int _amount) {
    // Has to be read before SetAccessories, which sets `selected` to 1. Read afterwards, a first
    // purchase would look owned and no cards would be taken.
    const bool owned = Car().backFire.selected != 0;
    // The id is not used: cards pay for the backfire alone.
    SetAccessories(Accessories::kBackFire, con);
    if (!owned) UseCards(_type, _class, _amount);
    // Finish is called directly because PayCards would spend cards even when the part is merely
    // switched.
    Finish(*this, Sfx::kPartFitted);
}

// For the panel

Vec3 DH::GetCustomizeCamera(int id) const {
    using Offsets = PerCar<Vec3> GameData::*;
    // By tab.
    constexpr std::array<Offsets, LookTab::Count> kOffsets = {&GameData::customCam_color,
                                                              &GameData::customCam_patern,
                                                              nullptr,
                                                              &GameData::customCam_rims,
                                                              &GameData::customCam_brake,
                                                              &GameData::customCam_spoiler,
                                                              &GameData::customCam_exhaustFlame,
                                                              nullptr,
                                                              nullptr,
                                                              nullptr,
                                                              nullptr,
                                                              nullptr,
                                                              &GameData::customCam_Interior,
                                                              &GameData::customCam_SteeringWheel};
    constexpr float kFactoryHeight = 0.15f, kHighestRise = 5;
    // The entries stand in LookTab order, so a new tab needs its entry at the same place. A null
    // entry means that the tab has no offset of its own, and the suspension is then left out too.
    const Offsets offsets = At(kOffsets, id);
    if (!offsets) return {};
    // Every view sinks with a lowered car, but only that from the driver's seat rises with a raised one.
    const float rise = Clamp(SuspensionHandler::GetCurrentSuspension() - kFactoryHeight, -kFactoryHeight,
                             id == LookTab::SteeringWheel ? kHighestRise : 0);
    // With the suspension at 0.10 the view sinks by 0.05. At 0.25 it stays put, except at the
    // steering wheel, where it rises by 0.10. The drop stops at 0.15.
    return At(gameData.*offsets, ViewedCar()) + kUp * rise;
}

// The price text follows the panel's active tab, not the tab that asks for it. Before there is a
// panel, the body's price is given.
std::string DH::CC() const {
    const int tab = CustomizePanelHandler::ins() ? CustomizePanelHandler::ins()->curMainButtonId : LookTab::Body;
    const auto byRarity = [tab](const PerRarity& costs) {
        // Entry 1 of the current card is its rarity: a card {3, 2} picks the cost at index 2. The
        // cast is unchecked, so `byRarity` may be used only for tabs that derive from ItemTab.
        return CF::Comma(At(costs, static_cast<ItemTab*>(CustomizePanelHandler::Tab(tab))->GetCurrentCard()[1]));
    };
    switch (tab) {
    case LookTab::Pattern: return byRarity(gameData.ChangePaternCost);
    case LookTab::Decal: return byRarity(gameData.ChangeDecalCost);
    case LookTab::Rims: return byRarity(gameData.changeRingColorCost);
    case LookTab::Calipers: return byRarity(gameData.changeBrakeColorCost);
    case LookTab::Spoiler: return byRarity(gameData.changeSpoilerCost);
    case LookTab::Interior: return byRarity(gameData.changeInteriorCost);
    case LookTab::SteeringWheel: return byRarity(gameData.changeSteeringWheelCost);
    case LookTab::Extras:
        // An `accId` other than the backfire gets the price of the police light.
        return CF::Comma(Accessories::ins()->accId == Accessories::kBackFire ? gameData.BackFireCost
                                                                             : gameData.PoliceLightCost);
    case LookTab::Suspension: return CF::Comma(gameData.suspensionCost);
    case LookTab::Windows: return CF::Comma(gameData.windowsColorCost);
    case LookTab::Lights: return CF::Comma(gameData.lightColorCost);
    case LookTab::Plate: return CF::Comma(gameData.plateCost);
    case LookTab::FlyKit: return CF::Comma(gameData.flyCost);
    // The body, and any id without a case above, takes the price of body paint.
    default: return CF::Comma(gameData.ChangeColorPrice);
    }
}

} // namespace ruvo
