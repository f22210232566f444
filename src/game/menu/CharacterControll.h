#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// The garage's mechanic.
class CharacterControll : public Manager<CharacterControll> {
public:
    void SetLeague() {}
};

} // namespace ruvo
