#pragma once

#include <climits>

#include "engine/core/Scalar.h"

namespace ruvo {

/// Adds to a balance or a count, stopping at the ends of the range instead of overflowing.
constexpr void AddTo(int& total, long long amount) {
    total = static_cast<int>(Clamp<long long>(total + amount, INT_MIN, INT_MAX));
}

} // namespace ruvo
