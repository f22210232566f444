#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

enum class specialType { none, car_typeD, car_typeC, car_typeB, car_typeA, car_typeS };

/// The tile of a starter pack (`specialType::none`) or of a car offer.
class Shop_SpecialOffersItem : public Component {
public:
    specialType type = specialType::none;
    std::string id;
    int currentId = 0;
    /// The preference that holds a starter pack's sold flag.
    std::string save;
    Ref<ui::Text> price_txt, offPrice_txt;
    Ref<ui::Image> sp1, sp2;
    Ref<ui::Text> itemName;
    bool isBought = false;

    void Initialize(int price);
    void InitializeData(int carId);
    void Buy();
    static bool GetCarBought(int carId);

private:
    void ShowUnavailable(const std::string& reason);
};

} // namespace ruvo
