#pragma once

#include "game/gameplay/HudToggle.h"

namespace ruvo {

/// The button for the car's drift handling.
class ChangeDriftMode : public Manager<ChangeDriftMode>, public HudToggle {
    void Apply(bool on) override;
};

} // namespace ruvo
