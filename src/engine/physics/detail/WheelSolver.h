#pragma once

#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/World.h"

namespace ruvo {

/// The wheels of one body through one step. Springs are plain forces. Tyres and bump stops are impulses found in a few
/// passes over all wheels, which never overshoot: a braked car stands dead still, and no speed is too low.
class WheelSolver {
public:
    /// Feels for the ground, with the body's velocity as the last step left it.
    WheelSolver(physics::Body& body, const physics::World& world);

    void ApplySprings();
    /// After every other force.
    void ApplyTyres();

private:
    /// One direction in which a wheel pushes the body.
    struct Row {
        btVector3 direction, lever, turning;
        float response = 0; ///< change of speed for each unit of impulse
        float impulse = 0;
    };
    struct Patch {
        WheelCollider* wheel = nullptr;
        Row normal, forward, sideways;
        float springImpulse = 0;
        float leastRise = 0; ///< metres a second that keep it off the bump stop
    };

    void Probe(WheelCollider& wheel, const physics::World& world);
    Row MakeRow(const btVector3& direction, const btVector3& point) const;
    float SpeedAlong(const Row& row) const;
    void SetImpulse(Row& row, float impulse);
    void SolveForward(Patch& patch, float freeSpin, float load);
    void SolveSideways(Patch& patch, float load);
    void Measure(const Patch& patch) const;

    physics::Body& body_;
    std::vector<Patch> patches_;
};

} // namespace ruvo
