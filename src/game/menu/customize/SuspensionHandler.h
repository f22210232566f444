#pragma once

#include "game/menu/customize/EquipmentTab.h"

namespace ruvo {

struct PD_Suspension;

/// Ride height and camber, for each axle.
class SuspensionHandler : public Manager<SuspensionHandler>, public EquipmentTab {
public:
    Ref<ui::Slider> frontWheel, rearWheel, camberFront, camberRear;
    int carId = 0; ///< the car that the sliders were set from

    SuspensionHandler();

    void ResetCar(int id) override;
    void Do() { ButtonsHandler(); }
    void FrontWheel_OnChangeValue();
    void RearWheel_OnChangeValue();
    void CamberFornt_OnChangeValue();
    void CamberRear_OnChangeValue();
    /// The higher of the driven car's two saved heights.
    static float GetCurrentSuspension();

private:
    bool ForSale() const override;
    int GemPrice() const override;
    void Commit(int gems) override;
    void CommitCards(int type, int rarity, int amount) override;
    PD_Suspension Chosen() const;
};

} // namespace ruvo
