#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class TuningHadler : public Manager<TuningHadler> {
public:
    void ResetMainButtons() {}
    void ResetMainButtons(int) {}
};

} // namespace ruvo
