#pragma once

#include "engine/core/Component.h"

namespace ruvo {

// PENDING
/// One pressable entry of a list of parts.
class Acc_Item : public Component {
public:
    int id = 0;
    int type = 0;    ///< of its card
    int classes = 0; ///< rarity, 0..3
};

} // namespace ruvo
