#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class StarUp : public Manager<StarUp> {
public:
    void Initialize(int) {}
};

} // namespace ruvo
