#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace ruvo {

/// A function through keys, cubic between them and level beyond the ends. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0; ///< value per time; zero eases in and out
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between the keys; their slopes are ignored.
    static Curve Linear(std::initializer_list<Key> keys);

    /// Keeps the keys in order of time; replaces a key at the same time.
    void AddKey(Key key);
    /// Gives each key the mean slope of the lines to its neighbours.
    void Smooth();
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    void AimSlopesAtNeighbours();

    std::vector<Key> keys_;
};

/// Colours blended linearly between stops, which are in order of time. Without stops it is white.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    std::vector<Stop> stops;

    Color Evaluate(float time) const;
};

} // namespace ruvo
