/*
 * Previews and sells the text of a number plate. Do loads a car's saved text into the field, and
 * each change then repaints the plate and refreshes the buttons, which depend on ForSale.
 */
#include "game/menu/customize/PlateHandler.h"

#include "engine/core/Strings.h"
#include "engine/ui/TextField.h"
#include "game/menu/CarList.h"
#include "game/playerdata/DH.h"
#include "game/store/Cards.h"

namespace ruvo {

PlateHandler::PlateHandler() : EquipmentTab(kPlateCard, &Economy::cardPrice_plate) {}

void PlateHandler::Do(int id) {
    lastId = id;
    field->Focus();
    field->SetValue(ToUpper(DH::ins()->GetPlate(id)));
    // Each model has plates of its own, which need the text even when the field already held it.
    OnTextChangeValue();
}

void PlateHandler::OnTextChangeValue() {
    CarList::ins()->SetCarPlate(ToUpper(field->Value()));
    ButtonsHandler();
}

bool PlateHandler::ForSale() const {
    const int length = CharCount(field->Value());
    // Case is ignored: with "ab12" saved, typing "AB12" offers nothing to buy. An empty field is
    // never for sale.
    return length > 0 && length <= kLongestPlate && ToUpper(field->Value()) != ToUpper(DH::ins()->GetPlate(lastId));
}

int PlateHandler::GemPrice() const { return DH::ins()->gameData.plateCost; }

void PlateHandler::Commit(int gems) { DH::ins()->Plate(field->Value(), gems); }

void PlateHandler::CommitCards(int type, int rarity, int amount) {
    DH::ins()->Plate_Card(field->Value(), 0, type, rarity, amount);
}

} // namespace ruvo
