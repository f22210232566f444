#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// A button of the driving screen with an off and an on picture.
class HudToggle {
public:
    Ref<Object> offLook, onLook;
    bool isOn = false;

    void Do() { Do(!isOn); }
    void Do(bool on);

protected:
    ~HudToggle() = default;
    virtual void Apply(bool on) = 0;
};

} // namespace ruvo
