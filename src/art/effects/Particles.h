#pragma once

#include "engine/render/ParticleSystem.h"

/// The game's particle effects: `object.Add<ParticleSystem>(art::TyreSmoke())`. They blow along the object's +z, and
/// wait for `Play`.
namespace ruvo::art {

ParticleSettings NitroFlame();
ParticleSettings ExhaustFlame();
/// The jets of a flying car.
ParticleSettings Thruster();
ParticleSettings TyreSmoke();
ParticleSettings Dust();
/// Rises from a wreck.
ParticleSettings WreckSmoke();

// Single bursts
ParticleSettings Sparks();
ParticleSettings Fireball();

/// Falls from a sheet round its object, whose +z must point down. It is made to run at six times the speed.
ParticleSettings Rain();

} // namespace ruvo::art
