#pragma once

#include <cstdint>

namespace ruvo {

/// A seeded sequence of numbers, the same on every machine. Generated art and looks-only effects keep their own.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    /// 0 up to, not including, 1.
    float Value();
    float Float(float low, float high) { return low + (high - low) * Value(); }
    /// Both ends included; `low` when the range is empty.
    int Int(int low, int high);
    /// 0 to count - 1; 0 when there is nothing to choose from.
    int Index(std::size_t count) { return Int(0, static_cast<int>(count) - 1); }
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t state_;
};

/// The run's shared sequence, from which the rules draw. Drawing code must not use it: a picture would change the run.
RandomStream& Random();

} // namespace ruvo
