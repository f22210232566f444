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
    bool distruct = false; ///< hit, and frozen until it is placed again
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
    Ref<Rigidbody> rigid;
    FakeCarStatus status = FakeCarStatus::move;
    int index = 0;
    float distance = 0, lastDistance = 0; ///< to the next and the previous lane position
    bool isReverse = false;
    Ref<TrafficLight> trafficLight;
    float timer = 0;
    float goalTimer = 0.5f; ///< seconds between looks for obstacles
    bool onTouch = false;

    /// Sends it to a lane point; 0 switches it off.
    void Initialize(int laneIndex);
    void Disable();
    /// It leaves the queue of its last light and belongs to this one.
    void ChangeStatus(FakeCarStatus newStatus, TrafficLight* light);

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    bool SeesObstacle() const;
    bool OnGround() const;
    void UpdateSpeed(float seconds);
    void Drive(float seconds);
};

} // namespace ruvo
