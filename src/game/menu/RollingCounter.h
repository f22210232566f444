#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// A number of the top bar that rolls to each new value within a second, with the signed difference beside it.
class RollingCounter {
public:
    Ref<ui::Text> text, difference;
    /// Plays "1" for a gain and "2" for a loss.
    Ref<Animator> animator;

    int Value() const { return value_; }
    void Set(int value);
    void Advance(float seconds);

private:
    int value_ = 0;
    int shown_ = 0;
    bool rolling_ = false;
    float rollTime_ = 0;
    float differenceTimeLeft_ = 0;
};

} // namespace ruvo
