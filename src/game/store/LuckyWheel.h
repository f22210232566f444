#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace ruvo {

struct WeightedValue {
    int Value = 0;
    int Weight = 0;
};

/// A stand-alone wheel with weighted values that turns its own object when Space is pressed. No screen uses it.
class LuckyWheel : public Component {
public:
    std::vector<WeightedValue> PricesWithWeights{{1, 9}, {2, 9}, {3, 9}, {4, 9},  {5, 9},  {6, 1},
                                                 {7, 9}, {8, 9}, {9, 9}, {10, 9}, {11, 9}, {12, 9}};
    /// Seconds for each full rotation.
    float SpinDuration = 5;
    int MinRotations = 2;
    int MaxRotations = 6;

    bool Spinning() const { return spinning_; }
    /// Stops on the slice of the value drawn, and hands that value to `onResult`.
    void Spin(std::function<void(int)> onResult = {});

    void OnStart() override;
    void OnFrame() override;

private:
    Routine Turn(int slice, int rotations, std::function<void(int)> onResult);

    /// Each slice's index, as many times as its weight.
    std::vector<int> expanded_;
    float anglePerItem_ = 0;
    bool spinning_ = false;
};

} // namespace ruvo
