#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// One of the three league chest slots.
class ChestItem : public Component {
public:
    int id = 0;
    Ref<ui::Image> icon;
    Ref<ui::Text> timerTxt;
    Ref<Object> chestSlotTxtObj;
    /// 1 to 4; 0 when the slot is empty.
    int chestType = 0;

    static std::string EmptyText();
    void OnPointerClick() const;
};

} // namespace ruvo
