#pragma once

#include "game/menu/customize/EquipmentTab.h"

namespace ruvo {

/// The back-fire and the police light: each is paid once for a car, and then switched on and off for nothing. There
/// are cards only for the back-fire, so cards buy that whichever is viewed.
class Accessories : public Manager<Accessories>, public EquipmentTab {
public:
    enum Item { kBackFire, kPoliceLight };

    ObjectList buttonsTrans; ///< by `Item`
    Ref<Object> selectObj;
    int accId = -1; ///< the one viewed

    Accessories();

    void ResetCar(int /*carId*/) override { Do(kBackFire); }
    void Do(int id);
    void Inite(int id) { Do(id); }
    void SelectHandler(int id) { MoveMarker(selectObj, At(buttonsTrans, id)); }
    void Deselect() override;
    void DeselectHandler(bool con);
    void MarkSaved() override { SelectHandler(kBackFire); }
    /// One bang from the exhausts of the car on show.
    void BlowParticle();

private:
    bool ForSale() const override;
    int GemPrice() const override;
    void Commit(int gems) override;
    void CommitCards(int type, int rarity, int amount) override;
    bool IsOn() const;
};

} // namespace ruvo
