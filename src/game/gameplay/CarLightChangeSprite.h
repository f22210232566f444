#pragma once

#include "game/gameplay/HudToggle.h"

namespace ruvo {

/// The headlight button.
class CarLightChangeSprite : public Manager<CarLightChangeSprite>, public HudToggle {
    void Apply(bool on) override;
};

} // namespace ruvo
