#pragma once

#include "game/menu/customize/EquipmentTab.h"

namespace ruvo {

/// The fly kit, which is bought once and for good. The car is shown flying while this tab is open.
class FlyHandler : public Manager<FlyHandler>, public EquipmentTab {
public:
    Ref<Animator> anim; ///< "1" at take-off, "0" on landing

    FlyHandler();

    void ResetCar(int carId) override { Do(carId); }
    void Do(int id);
    void ReqVideo() override {}

private:
    bool ForSale() const override;
    int GemPrice() const override;
    void Commit(int gems) override;
    void CommitCards(int type, int rarity, int amount) override;
};

} // namespace ruvo
