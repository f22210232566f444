#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// Sends usage statistics.
class player_stat : public Manager<player_stat> {
public:
    void Modes(int /*mode*/) {}
    void League() {}
};

} // namespace ruvo
