#pragma once

#include "game/vehicle/CarLightsEmmision.h"

namespace ruvo {

/// A car's head, brake and reverse lights.
class LightsHandler final : public Component {
public:
    Ref<Object> lights; ///< holds them all
    Ref<CarLightsEmmision> front, back, reverse;

    /// The head and tail lights.
    void TurnLight(bool on) {
        front->TurnLights(on);
        back->TurnLights(on);
    }
    /// The head lights alone.
    void IsOn(bool on) { front->TurnLights(on); }
    void Active(bool on) { SetShown(lights, on); }
    void ChangeLightscolor(int colorId) { front->SetLightsColor(colorId); }
};

} // namespace ruvo
