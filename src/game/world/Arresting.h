#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// The arrest bar.
class Arresting : public Manager<Arresting> {
public:
    void Active(bool /*con*/) {}
    void ResetAll() {}
};

} // namespace ruvo
