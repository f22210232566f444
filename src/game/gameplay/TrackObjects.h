#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class Animator;
class AudioSource;
class ParticleSystem;

/// The player's car or an opponent.
bool IsCar(const std::string& tag);

/// Pushes the nearest few bodies on `layers` away from a point, for one step.
void Blast(Vec3 center, float radius, float newtons, LayerMask layers);

/// A barrel that blows up when a car touches it, and is back a little later.
class Race_Barrel : public Component {
public:
    float radius = 30;    ///< metres
    float power = 700000; ///< newtons at the centre
    Ref<Object> obj;      ///< what is seen of it
    Ref<ParticleSystem> particle;
    Ref<AudioSource> ac;
    LayerMask mask = 0;
    bool canExplosion = true;

    void OnEnable() override { Arm(true); }
    void OnTriggerEnter(Collider& other) override;

private:
    void Arm(bool armed);
};

/// A pad that throws cars forward.
class Race_Speed : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A pad that throws cars into the air.
class Spring : public Component {
public:
    float power = 5000000; ///< metres a second squared, for one step
    Ref<Animator> anim;

    void OnTriggerEnter(Collider& other) override;
};

/// A zone that refills nitro. After serving the player it rests for a moment.
class NosFiller : public Component {
public:
    bool canFill = true;

    void OnEnable() override { canFill = true; }
    void OnTriggerEnter(Collider& other) override;
};

} // namespace ruvo
