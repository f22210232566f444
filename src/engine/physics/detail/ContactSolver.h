#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <map>

#include "engine/physics/detail/Events.h"
#include "engine/physics/detail/World.h"

namespace ruvo::physics {

/// Moves the bodies through one step and keeps them out of each other. When something closes in fast the step is cut
/// into slices, so that a car at full speed meets a thin wall instead of jumping it.
class ContactSolver {
public:
    explicit ContactSolver(World& world);
    ~ContactSolver();

    /// `gliding` are the kinematic bodies that move; they wake what they come near.
    void Move(const std::vector<Body*>& gliding, std::vector<Event>& events);

private:
    /// Two serials.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    /// Two fixtures that may touch in this step. The first is on an awake body.
    struct Pair {
        Fixture *first = nullptr, *second = nullptr;
        btCollisionAlgorithm* algorithm = nullptr;
        bool near = false;
    };
    /// Two bodies, or a body and a static collider, that touch.
    struct Touch {
        Event event;
        bool seen = false;
    };

    void WakeAround(const Body& body);
    /// These return the fastest approach, in metres a second.
    float FindPairs(Fixture& fixture);
    float Consider(Fixture& fixture, Fixture& other, const Bounds& swept);
    void Collide(Pair& pair);
    void NoteTouch(const Pair& pair, const btPersistentManifold& manifold);
    void Solve(float seconds);
    void Report(std::vector<Event>& events);
    void Release(Pair& pair);

    World& world_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btSequentialImpulseConstraintSolver solver_;
    btCollisionObject ground_; ///< stands for every static collider
    std::map<Key, Pair> pairs_;
    std::map<Key, Touch> touches_;
    std::vector<btPersistentManifold*> manifolds_;
};

} // namespace ruvo::physics
