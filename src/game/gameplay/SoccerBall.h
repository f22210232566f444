#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Vec.h"

namespace ruvo {

class AudioSource;
class Rigidbody;

/// The ball, which flies off a car harder than a bounce would send it.
class SoccerBall : public Manager<SoccerBall> {
public:
    Ref<Rigidbody> rb;
    Ref<Object> resetPosition;
    Ref<AudioSource> ac;
    float min = -20, max = 8; ///< of its vertical speed, metres a second
    float _power = 100;

    void ResetPosition();
    /// Puts it there at rest.
    void MoveTo(Vec3 position);

    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
};

/// The zone behind a goal line.
class SoccerGoal : public Component {
public:
    bool isPlayer = false; ///< a ball in here counts for the player's side
    Ref<Object> resetBallPosition;
    Ref<AudioSource> ac;

    void OnTriggerEnter(Collider& other) override;
};

/// A zone off the pitch, which sends the ball back.
class SoccerOut : public Component {
public:
    Ref<Object> resetBallPosition;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace ruvo
