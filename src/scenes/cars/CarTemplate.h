#pragma once

#include "engine/core/Template.h"

namespace ruvo::scenes {

/// The car of one model, for every use: the player's, an opponent's, a friend's, the one on the garage's stand. It
/// comes inactive, with its origin on the ground under its middle, tagged "Opponent", and with these on its root:
/// `Rigidbody`, `Kovra_CarControllerV3`, `SetCarDetails`, `LightsHandler`, `FakeCarParticle`, `Fly_Controller` and
/// `Kovra_CameraConfig`. Load its stats, dress it, then switch it on.
Template CarTemplate(int id);

} // namespace ruvo::scenes
