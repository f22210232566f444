#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class Kovra_CarControllerV3;
class LensFlare;
class Light;

/// One pair of a car's lamps, shown by a flare on each side.
class CarLightsEmmision final : public Component {
public:
    enum class LightsType { front, reverse, brake };

    bool isOn = false;
    LightsType lightType = LightsType::front;
    Ref<Kovra_CarControllerV3> car;
    float intencity = 1;
    Ref<LensFlare> lens_right, lens_left;
    Ref<Light> fakeLight; ///< what the head lamps throw on the road
    Color frontLightColor = kWhite;

    void SetLightsColor(int colorId);
    void TurnLights(bool on) { isOn = on; }

    void OnFrame() override;

private:
    void Shine(bool shown, float brightness);
};

} // namespace ruvo
