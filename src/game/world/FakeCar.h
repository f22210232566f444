#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

class ParticleSystem;
class Rigidbody;
class TrafficLight;

enum class FakeCarStatus { move, stop };

/// A traffic car: it slides from lane point to lane point without wheel physics.
class FakeCar final : public Component {
public:
    /// Hit, and stopped until it is placed again. It no longer drives, and the cars that push it shove it aside.
    bool distruct = false;
    bool isStart = false;
    float speed = 0; ///< metres a second, like the two bounds
    float minSpeed = 0, maxSpeed = 0;
    float speedDuration = 0; ///< acceleration, metres a second squared
    float rotationSpeed = 0;
    float distanceToPoint = 40; ///< metres from a lane point at which it takes the next
    float slowDistance = 100;
    ObjectList wheels;
    LayerMask mask = 0;      ///< ground
    LayerMask tocuhMask = 0; ///< obstacles
    Ref<ParticleSystem> part;
    Ref<Rigidbody> rigid; ///< moved along the lane while it drives; a loose body of its own weight once hit
    FakeCarStatus status = FakeCarStatus::move;
    int index = 0;
    float distance = 0, lastDistance = 0; ///< to the next and the previous lane position
    bool isReverse = false;
    Ref<TrafficLight> trafficLight;
    float timer = 0;
    float goalTimer = 0.5f; ///< seconds between looks for obstacles
    bool onTouch = false;
    /// While a car stands in its way that is not waiting for a light: seconds so far, the car, and the metres to the
    /// right of the lane on which it drives round it.
    float blockedFor = 0;
    Ref<Object> blocker;
    float aside = 0;

    /// Seconds it waits behind a car that stands for no light before it drives round, and before it gives up and is
    /// handed back to the spawner when it cannot.
    static constexpr float kPatience = 4, kGiveUp = 25;

    /// Sends it to a lane point; 0 switches it off.
    void Initialize(int laneIndex);
    void Disable();
    /// It leaves the queue of its last light and belongs to this one.
    void ChangeStatus(FakeCarStatus newStatus, TrafficLight* light);
    /// Held by a light, or standing in a queue that a light holds.
    bool WaitsForLight() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    /// The obstacle ahead, if any.
    Object* SeesObstacle() const;
    void Look();
    /// Drives round the car in its way when there is room, or gives up after a long wait.
    void GetRound(float seconds);
    bool RoomAside(float metres) const;
    Vec3 Target() const;
    bool OnGround() const;
    void UpdateSpeed(float seconds);
    void Drive(float seconds);

    /// Driving, its body follows it like a wall; hit, it is a body of its own that the physics moves.
    void Loosen(bool loose);

    bool pullingOut_ = false;
    bool grounded_ = true; ///< at the last look
    Vec3 knock_;           ///< the velocity that a hit gives it, taken when it comes loose
};

} // namespace ruvo
