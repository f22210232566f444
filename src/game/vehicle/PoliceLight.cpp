/*
 * Starts a colour strobe on the flare whenever it is enabled, and plays the siren only if the
 * nearest car controller above it has `AIController` set.
 */
#include "game/vehicle/PoliceLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void PoliceLight::OnEnable() {
    StartRoutine(Strobe());
    // A player's car may wear the light for its looks, and keeps quiet.
    const Object* car = Owner().Parent();
    while (car && !car->Get<Kovra_CarControllerV3>()) car = car->Parent();
    if (siren && car && car->Get<Kovra_CarControllerV3>()->AIController) siren->Play();
}

void PoliceLight::OnDisable() {
    if (siren) siren->Stop();
}

Routine PoliceLight::Strobe() {
    constexpr float kBeat = 0.1f; // seconds
    constexpr int kBeatsPerColor = 4;
    constexpr Color kColors[] = {{0, 0, 1}, {1, 0, 0}};
    // Beats 0 to 3 are blue and 4 to 7 red; odd beats are lit, so beat 5 is red at brightness 1.
    for (int beat = 0; flare; beat = (beat + 1) % (2 * kBeatsPerColor)) {
        flare->color = kColors[beat / kBeatsPerColor];
        flare->brightness = static_cast<float>(beat % 2);
        co_await Seconds(kBeat);
    }
}

} // namespace ruvo
