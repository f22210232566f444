#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class StatsHandler : public Manager<StatsHandler> {
public:
    void SetData() {}
};

} // namespace ruvo
