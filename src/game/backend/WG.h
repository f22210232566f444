#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// The weekly prize draw.
class WG : public Manager<WG> {
public:
    void SetGiftData() {}
};

} // namespace ruvo
