#pragma once

#include "game/menu/customize/CustomizeTab.h"
#include "game/playerdata/DH.h"

namespace ruvo {

class Acc_Item;

/// A tab with a list of items for one part. A car owns one item of each part; buying another replaces it. The part's
/// colour is free, and saved at once.
class ItemTab : public CustomizeTab {
public:
    std::vector<Ref<Acc_Item>> item; ///< by item id; empty where items have neither rarity nor price
    ObjectList buttonsTrans;         ///< by item id
    Ref<Object> selectObj, picked;   ///< the markers of the viewed and the owned item
    int curItemId = -1;
    int price = 0; ///< of the viewed item, in coins

    void ResetCar(int carId) override;
    void Inite(DH::LookSlot saved);
    /// Previews an item.
    void Do(int id);
    void Paint(int id, bool save);

    void ButtonsHandler(int id);
    void SelectHandler(int id);
    void CostHandler(int id);
    void CardHandler();
    /// The viewed item's card type and rarity.
    std::array<int, 2> GetCurrentCard() const;

    void Purchase() override;
    void Purchase_Card() override;
    void ReqVideo() override { Submit(true, 0); }
    void Deselect() override;
    void DeselectHandler(bool con) { Submit(con, 0); }
    void PickColor(int colorId) override { Paint(colorId, true); }
    void MarkSaved() override { SelectHandler(Saved().selected); }

    /// Commits the viewed item for coins; `con` counts only for a part that can be switched off.
    void Submit(bool con, int coins);
    /// The same for cards.
    void Submit();

protected:
    /// Where the tab's part stands in the records. What a part lacks is null.
    struct Rules {
        PD_Cars_Data PD_Cars::*slot;
        int (GameData::*price)(int len, int classes) const;
        std::vector<int> Economy::*cardPrices;
        void (DH::*saveColor)(int color);
    };

    explicit ItemTab(const Rules& rules) : rules_(rules) {}
    ~ItemTab() = default;

    /// Shows `curItemId` in `curColorId` on the car.
    virtual void Preview() = 0;
    virtual void Commit(DH& dh, bool con, int coins) = 0;
    virtual void CommitCards(DH& /*dh*/, int /*type*/, int /*rarity*/, int /*amount*/) {}

    /// For a painted layer: the viewed item is to be seen, which the owned one is not while it is switched off.
    bool LayerShows() const;

private:
    const PD_Cars_Data& Saved() const { return DH::ins()->Car().*rules_.slot; }
    int CardPrice(int id) const;
    void Refresh();

    const Rules rules_;
};

} // namespace ruvo
