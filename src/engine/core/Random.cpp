#include "engine/core/Random.h"

#include "engine/core/Service.h"

namespace ruvo {

// A counter stirred by two multiply-and-shift rounds, so that neighbouring seeds give unrelated sequences.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

RandomStream& Random() { return Service<RandomStream>(); }

} // namespace ruvo
