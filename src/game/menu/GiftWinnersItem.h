#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// One row of a list of winners: the last season's, or the weekly draw's.
class GiftWinnersItem : public Component {
public:
    Ref<ui::Text> rankTxt, nameTxt, numberTxt;
    Ref<ui::Image> bg_icon;
    Color baseColor;

    /// Shows the row with the middle of `number`, a phone number, starred out.
    void Set(const std::string& rank, const std::string& name, const std::string& number, bool isPlayer);
    /// Shows the row with `number` as it stands.
    void Leader_Set(const std::string& rank, const std::string& name, const std::string& number, bool isPlayer);
};

} // namespace ruvo
