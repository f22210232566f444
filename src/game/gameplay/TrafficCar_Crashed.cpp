/*
 * Switches the wreck on, throws it and the bodies around it, and plays its effects. Each time it
 * is enabled, a timer of 5 to 10 seconds is set to hide it again.
 */
#include "game/gameplay/TrafficCar_Crashed.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/TrackObjects.h"
#include "game/playerdata/CF.h"

namespace ruvo {

void TrafficCar_Crashed::Do() {
    Owner().SetActive(true);
    Blast(Owner().Position(), radius, power, mask);
    // Pushes the wreck itself, even if `mask` leaves out its layer.
    if (auto* body = Owner().Get<Rigidbody>()) body->AddExplosionForce(power, Owner().Position(), radius);
    if (particle) particle->Play();
    if (ac) ac->Play();
}

void TrafficCar_Crashed::OnEnable() {
    CallAfter(Seconds(static_cast<float>(CF::GetRandomValue(5, 10))), [this] { Owner().SetActive(false); });
}

} // namespace ruvo
