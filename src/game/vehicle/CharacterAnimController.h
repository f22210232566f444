#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// On the driver figure: names its head.
class CharacterAnimController final : public Component {
public:
    Ref<Object> head;

    Object* Head() const { return head; }
};

} // namespace ruvo
