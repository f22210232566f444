#pragma once

#include "engine/core/Manager.h"
#include "game/menu/customize/CustomizeTab.h"

namespace ruvo {

struct Economy;

/// A tab that sells equipment, for gems or for legendary cards of its own type.
class EquipmentTab : public CustomizeTab {
public:
    void ButtonsHandler();
    /// Its card type and rarity.
    std::array<int, 2> GetCurrentCard() const;

    void Purchase() override;
    void Purchase_Card() override;
    void ReqVideo() override { Submit(0); }

    /// Commits what is on show, for so many gems or cards.
    void Submit(int price);
    void Submit_Card(int _type, int _class, int _amount);

protected:
    EquipmentTab(int cardType, int Economy::*cardPrice) : cardType_(cardType), cardPrice_(cardPrice) {}
    ~EquipmentTab() = default;

    /// What is on show differs from what the car has.
    virtual bool ForSale() const = 0;
    virtual int GemPrice() const = 0;
    virtual void Commit(int gems) = 0;
    virtual void CommitCards(int type, int rarity, int amount) = 0;

private:
    const int cardType_;
    int Economy::*const cardPrice_;
};

} // namespace ruvo
