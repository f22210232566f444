/*
 * Trigger volumes report the player's car entering or leaving to one shared handler, which passes
 * each change of state on to sound, lighting, headlights and friction.
 */
#include "game/world/TunnleHandler.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/gameplay/CarLightChangeSprite.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/LightingHandler.h"

namespace ruvo {
namespace {

void Report(bool inside) {
    if (auto* handler = TunnleHandler::ins()) handler->Do(inside);
}

} // namespace

void TunnleHandler::Do(bool t) {
    // Repeated reports of one state end here, so those from OnEnterStuff act only if another
    // volume's exit has cleared the flag.
    if (t == onTunnle) return;
    auto* spawner = SpawnCar::ins();
    auto* lighting = LightingHandler::ins();
    if (spawner && spawner->cam) spawner->cam->Sound_ARV(t);
    if (lighting) lighting->OnTunnel(t);
    if (auto* lights = CarLightChangeSprite::ins(); lights && t) lights->Do(true);
    // Inside, or without a lighting handler, this passes false.
    if (spawner) spawner->SetFrictions(!t && lighting && lighting->IsRainy());
    onTunnle = t;
}

void Tunnle::OnTriggerEnter(Collider& other) {
    if (other.Tag() != Tags::kCurrentCar) return;
    onEnter = true;
    Report(true);
    StartRoutine(OnEnterStuff());
}

void Tunnle::OnTriggerExit(Collider& other) {
    if (other.Tag() != Tags::kCurrentCar) return;
    onEnter = false;
    Report(false);
}

Routine Tunnle::OnEnterStuff() {
    constexpr int kRepeats = 10;
    for (int i = 0; i < kRepeats; ++i) {
        co_await Seconds(0.1f);
        // Leaving ends the repeats; a late one would otherwise mark the player as inside again.
        if (!onEnter) co_return;
        Report(true);
    }
}

} // namespace ruvo
