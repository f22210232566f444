#pragma once

#include "game/menu/customize/EquipmentTab.h"

namespace ruvo {

/// The number plate: saved as it is typed, and shown and compared in capitals.
class PlateHandler : public Manager<PlateHandler>, public EquipmentTab {
public:
    static constexpr int kLongestPlate = 14; ///< characters

    Ref<ui::TextField> field;
    int lastId = 0; ///< the car that the text was taken from

    PlateHandler();

    void ResetCar(int carId) override { Do(carId); }
    void Do(int id);
    void OnTextChangeValue();

private:
    bool ForSale() const override;
    int GemPrice() const override;
    void Commit(int gems) override;
    void CommitCards(int type, int rarity, int amount) override;
};

} // namespace ruvo
