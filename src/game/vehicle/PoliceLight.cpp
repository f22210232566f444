#include "game/vehicle/PoliceLight.h"

#include "engine/render/Light.h"

namespace ruvo {

Routine PoliceLight::Strobe() {
    constexpr float kBeat = 0.1f; // seconds
    constexpr int kBeatsPerColor = 4;
    constexpr Color kColors[] = {{0, 0, 1}, {1, 0, 0}};
    for (int beat = 0; flare; beat = (beat + 1) % (2 * kBeatsPerColor)) {
        flare->color = kColors[beat / kBeatsPerColor];
        flare->brightness = static_cast<float>(beat % 2);
        co_await Seconds(kBeat);
    }
}

} // namespace ruvo
