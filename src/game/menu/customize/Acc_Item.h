#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

enum class CustomizeItemType { Color, Patern, Decal, Ring, Brake, Spoiler, Accessories, Interior, Steering };

/// One pressable entry of a list of parts.
class Acc_Item : public Component {
public:
    CustomizeItemType customizeType = CustomizeItemType::Color;
    Ref<ui::Image> icon; ///< takes the colour of the rarity
    int id = 0;
    int type = 0;      ///< of its card
    int classes = 0;   ///< rarity, 0..3
    int dynamicId = 0; ///< its place within its rarity; each step costs more

    /// Hands the press to its tab.
    void OnPointerClick() const;

    void OnStart() override;
};

/// Orders a list of parts, commonest first and within a rarity in reverse, and numbers them for the price rule.
class SortUiList : public Component {
public:
    std::vector<Ref<Acc_Item>> acc;

    static void Sort(std::vector<Ref<Acc_Item>> list);

    void OnStart() override { Sort(acc); }
};

} // namespace ruvo
