/*
 * Switches a pair of flares each frame from the car's pedal, its direction and the isOn switch.
 * Computer-driven cars are skipped, so their lamps stay as they were.
 */
#include "game/vehicle/CarLightsEmmision.h"

#include "engine/render/Light.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void CarLightsEmmision::SetLightsColor(int colorId) {
    frontLightColor = DH::CommonColors(colorId);
    lens_right->color = lens_left->color = frontLightColor;
    if (fakeLight) fakeLight->color = frontLightColor;
}

void CarLightsEmmision::OnFrame() {
    constexpr float kTailDimming = 1.75f;
    if (!car || car->AIController) return;
    const bool pedal = car->brakeInput > 0.1f;
    switch (lightType) {
    case LightsType::front: Shine(isOn, intencity); break;
    // The same pedal lights the reverse lamps at direction -1 and the brake lamps at 1.
    case LightsType::reverse: Shine(pedal && car->direction == -1, intencity); break;
    case LightsType::brake: {
        const bool braking = pedal && car->direction == 1;
        // Brake lamps double as tail lamps: at an intencity of 1.75 they glow at 1 and rise to
        // 1.75 under braking.
        Shine(braking || isOn, braking ? intencity : intencity / kTailDimming);
    }
    }
}

void CarLightsEmmision::Shine(bool shown, float brightness) {
    for (LensFlare* flare : {lens_right.Get(), lens_left.Get()}) {
        flare->SetEnabled(shown);
        flare->brightness = brightness;
    }
    if (fakeLight) fakeLight->SetEnabled(shown);
}

} // namespace ruvo
