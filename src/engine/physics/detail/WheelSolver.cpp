/*
 * Works out the suspension and tyre impulses of one body's wheels for a step and applies them to
 * its velocities. The constructor updates each wheel's spin and probes for ground; a wheel that
 * finds some gets a patch with rows for the normal, forward and sideways directions. ApplySprings
 * sets the spring impulses. ApplyTyres then goes over the patches several times, because each
 * impulse changes the speeds that the other rows see, and finally records slip and load.
 */
#include "engine/physics/detail/WheelSolver.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace ruvo {

using namespace physics;

namespace {

constexpr float kStep = Time::kStep;
constexpr int kPasses = 6;
/// Slip is a ratio of speeds. These, in metres a second, keep its divisor from vanishing: a low one for the forces,
/// and a high one for what is reported, so that a car at rest neither smokes nor skids.
constexpr float kForceSpeedFloor = 0.05f, kReportedSpeedFloor = 3;
constexpr float kSteepestGround = 0.35f; // the cosine against the body's up axis; anything steeper is a wall
constexpr float kStopRecovery = 0.2f;    // the share of a bottomed wheel's overlap that is undone in a step
constexpr float kFastestRecovery = 1.5f; // metres a second

// That of a solid disc: 20 kg at a radius of 0.3 m gives 0.9.
float Inertia(const WheelCollider& wheel) { return wheel.mass * wheel.radius * wheel.radius / 2; }

/// The tyre's impulse for each metre a second that it slides, where it slides at `sliding` and rolls at `rolling`.
float Stiffness(const FrictionCurve& curve, float sliding, float rolling, float loadImpulse) {
    constexpr float kLeastSlip = 1e-4f;
    const float reference = Max(rolling, kForceSpeedFloor);
    const float slip = Max(std::abs(sliding) / reference, kLeastSlip);
    // Grip over slip is the slope of a line from the origin to the curve, so stiffness times
    // sliding gives back grip times load. Sliding at 2 while rolling at 20 is a slip of 0.1; with
    // a grip of 1 there, the stiffness is 0.5 of the load, and 0.5 * 2 is the whole load.
    return curve.Grip(slip) / slip / reference * loadImpulse;
}

/// The impulse of a tyre that would slide at `unopposed` without it.
float Opposing(float unopposed, float stiffness, float response) {
    // Solves impulse = -stiffness * (unopposed + impulse * response), so the tyre answers to the
    // slide that remains after it has acted and can't reverse it. A slide of 2 with stiffness 100
    // and response 0.01 gives -100 and leaves a slide of 1.
    return -stiffness * unopposed / (1 + stiffness * response);
}

} // namespace

WheelSolver::WheelSolver(Body& body, const World& world) : body_(body) {
    patches_.reserve(body.wheels.size());
    for (WheelCollider* wheel : body.wheels) {
        const float inertia = Inertia(*wheel);
        // Dividing by the damping term, rather than subtracting it, slows the wheel without ever
        // turning it backwards. The wheel's mass and radius must not be zero.
        wheel->spin_ = (wheel->spin_ + wheel->motorTorque * kStep / inertia) / (1 + wheel->damping * kStep / inertia);
        Probe(*wheel, world);
    }
}

void WheelSolver::Probe(WheelCollider& wheel, const World& world) {
    const btRigidBody& state = body_.state;
    const btMatrix3x3& axes = state.getWorldTransform().getBasis();
    const btVector3 up = axes.getColumn(1), top = ToBullet(wheel.Owner().Position());
    const float travel = Max(wheel.suspensionDistance, 0.0f), reach = travel + wheel.radius;

    // It looks as far ahead as the body falls in this step, so that the bump stop meets a hard landing in time.
    Ray ray{top, -up, reach + Max(0.0f, -up.dot(state.getLinearVelocity())) * kStep};
    const int layer = body_.owner.Owner().Layer();
    Collider* ground = nullptr;
    btVector3 normal = up;
    Search(world.statics.m_root, BoundsOf(ray), [&](const Fixture& fixture) {
        const std::optional<ShapeHit> hit = world.Collide(layer, fixture.Layer()) ? fixture.Cast(ray) : std::nullopt;
        if (!hit || hit->normal.dot(up) < kSteepestGround) return;
        ground = &fixture.collider;
        normal = hit->normal;
        // The shortened ray lets a later fixture hit only if it is nearer, so the last ground kept
        // is the nearest.
        ray.length = hit->distance;
    });

    wheel.grounded_ = ground && ray.length <= reach;
    wheel.extension_ = 1;
    wheel.hit_ = {};
    // Off the ground the brake works on the spin alone; on the ground SolveForward weighs it
    // against the tyre.
    if (!wheel.grounded_) wheel.spin_ = MoveTowards(wheel.spin_, 0, wheel.brakeTorque * kStep / Inertia(wheel));
    if (!ground) return;

    const btVector3 point = ray.At(ray.length);
    const float gap = ray.length - wheel.radius;
    Patch& patch = patches_.emplace_back();
    patch.wheel = &wheel;
    patch.normal = MakeRow(normal, point);
    // The lowest speed along the normal that the stop allows. With a step of 0.02 s, a gap of 0.1
    // m lets the wheel close in at 5 m/s, while an overlap of 0.1 m asks for a rise of 0.2 * 0.1 /
    // 0.02 = 1 m/s. The cap keeps a deep overlap from flinging the body up.
    patch.leastRise = gap > 0 ? -gap / kStep : Min(-gap * kStopRecovery / kStep, kFastestRecovery);
    // Ground that only the look-ahead found keeps its patch for the bump stop, but gets no spring,
    // tyre rows or reported hit.
    if (!wheel.grounded_) return;

    const float steer = wheel.steerAngle * kDegToRad;
    const btVector3 heading = axes.getColumn(2) * std::cos(steer) + axes.getColumn(0) * std::sin(steer);
    // The limit on steepness keeps the normal from lying along the heading, so this product never
    // vanishes. Both tyre rows lie in the plane of the ground, and forceAppPoint shifts where they
    // push, which alters how far they tilt the body.
    const btVector3 right = normal.cross(heading).normalized(), pushAt = point + up * wheel.forceAppPoint;
    patch.sideways = MakeRow(right, pushAt);
    patch.forward = MakeRow(right.cross(normal), pushAt);

    wheel.extension_ = travel > 0 ? Clamp01(gap / travel) : 0;
    const Rigidbody& car = body_.owner;
    const float weight = car.useGravity ? -Physics::kGravity.y * car.mass / static_cast<float>(body_.wheels.size()) : 0;
    // Zero at targetPosition, where the spring carries just the wheel's share of the weight. With
    // a spring of 30000, a travel of 0.2, a target of 0.5 and an extension of 0.4, it adds 600.
    // The sum below is held at zero or more, so a spring pushes but never pulls.
    const float sprung = wheel.spring * travel * (wheel.targetPosition - wheel.extension_);
    patch.springImpulse = Max(0.0f, weight + sprung - wheel.damper * SpeedAlong(patch.normal)) * kStep;
    wheel.hit_.collider = ground;
    wheel.hit_.point = FromBullet(point);
    wheel.hit_.normal = FromBullet(normal);
}

void WheelSolver::ApplySprings() {
    // This sets totals, so after ApplyTyres it would take back what the bump stops had added.
    for (Patch& patch : patches_) SetImpulse(patch.normal, patch.springImpulse);
}

void WheelSolver::ApplyTyres() {
    std::vector<float> freeSpins;
    freeSpins.reserve(patches_.size());
    // Each pass works out a tyre's whole impulse afresh, so it must start from the spin before any
    // tyre acted, while spin_ is overwritten on the way.
    for (const Patch& patch : patches_) freeSpins.push_back(patch.wheel->spin_);

    for (int pass = 0; pass < kPasses; ++pass) {
        for (std::size_t turn = 0; turn < patches_.size(); ++turn) {
            // To and fro, so that no side is always served first.
            const std::size_t i = pass % 2 ? patches_.size() - 1 - turn : turn;
            Patch& patch = patches_[i];
            Row& normal = patch.normal;
            // The total that brings the speed to leastRise: with 50 so far, a speed of -1, a
            // leastRise of 0 and a response of 0.001, it is 50 + 1000. It may shrink in a later
            // pass, but not below the spring's.
            const float stop = normal.impulse + (patch.leastRise - SpeedAlong(normal)) / normal.response;
            SetImpulse(normal, Max(stop, patch.springImpulse));
            if (!patch.wheel->grounded_) continue;
            // Forward goes first, since SolveSideways shares out the grip by the forward impulse.
            SolveForward(patch, freeSpins[i], normal.impulse);
            SolveSideways(patch, normal.impulse);
        }
    }
    for (const Patch& patch : patches_) {
        if (patch.wheel->grounded_) Measure(patch);
    }
}

WheelSolver::Row WheelSolver::MakeRow(const btVector3& direction, const btVector3& point) const {
    const btRigidBody& state = body_.state;
    const btVector3 lever = (point - state.getCenterOfMassPosition()).cross(direction);
    const btVector3 turning = state.getInvInertiaTensorWorld() * lever;
    // The fourth value is the response: how much an impulse of 1 changes the speed along the row,
    // by pushing the body and by turning it.
    return {direction, lever, turning, state.getInvMass() + lever.dot(turning), 0};
}

float WheelSolver::SpeedAlong(const Row& row) const {
    return row.direction.dot(body_.state.getLinearVelocity()) + row.lever.dot(body_.state.getAngularVelocity());
}

void WheelSolver::SetImpulse(Row& row, float impulse) {
    btRigidBody& state = body_.state;
    // `impulse` is the new total and only the difference is applied, so going from 100 to 80 takes
    // 20 back.
    const float change = impulse - std::exchange(row.impulse, impulse);
    state.applyCentralImpulse(row.direction * change);
    state.setAngularVelocity(state.getAngularVelocity() + row.turning * change);
}

void WheelSolver::SolveForward(Patch& patch, float freeSpin, float load) {
    WheelCollider& wheel = *patch.wheel;
    Row& row = patch.forward;
    const float radius = wheel.radius, inertia = Inertia(wheel);
    const float brake = wheel.brakeTorque * kStep + wheel.rollingResistance * load * radius;
    const float speed = SpeedAlong(row), unopposed = speed - row.impulse * row.response;

    // The brake holds the wheel if it can, and otherwise drags on it with all it has.
    float braking = 0;
    if (brake > 0) {
        const float locked =
            Opposing(unopposed, Stiffness(wheel.forwardFriction, speed, std::abs(speed), load), row.response);
        // What the brake must supply to end the step with no spin. A free spin of 10 with inertia
        // 1, a locked impulse of -50 and a radius of 0.3 needs 10 + 15 = 25; a stronger brake
        // locks the wheel.
        braking = freeSpin * inertia - locked * radius;
        if (std::abs(braking) <= brake) {
            wheel.spin_ = 0;
            SetImpulse(row, locked);
            return;
        }
    }
    const float spin = freeSpin - Clamp(braking, -brake, brake) / inertia;
    // The tread's speed under the impulse so far, used only to choose the stiffness.
    const float tread = (spin - row.impulse * radius / inertia) * radius;
    const float stiffness =
        Stiffness(wheel.forwardFriction, speed - tread, Max(std::abs(speed), std::abs(tread)), load);
    // The tyre's push also changes the wheel's spin, so the slide gives way more easily than the
    // body alone would; for a disc the added term is 2 / mass, or 0.1 for 20 kg.
    SetImpulse(row, Opposing(unopposed - spin * radius, stiffness, row.response + radius * radius / inertia));
    wheel.spin_ = spin - row.impulse * radius / inertia;
}

void WheelSolver::SolveSideways(Patch& patch, float load) {
    Row& row = patch.sideways;
    if (const WheelCollider& wheel = *patch.wheel; wheel.gripSharing > 0) {
        const float mostPull = wheel.forwardFriction.Grip(wheel.forwardFriction.extremumSlip) * load;
        // With gripSharing at 0.5 and half of the strongest pull in use, the load counts for 1 -
        // 0.5 * 0.5 = 0.75.
        load *= 1 - wheel.gripSharing * InverseLerp(0, mostPull, std::abs(patch.forward.impulse));
    }
    const float sliding = SpeedAlong(row);
    const float stiffness =
        Stiffness(patch.wheel->sidewaysFriction, sliding, std::abs(SpeedAlong(patch.forward)), load);
    SetImpulse(row, Opposing(sliding - row.impulse * row.response, stiffness, row.response));
}

void WheelSolver::Measure(const Patch& patch) const {
    WheelCollider& wheel = *patch.wheel;
    const float speed = SpeedAlong(patch.forward), tread = wheel.spin_ * wheel.radius;
    const float reference = Max(std::abs(speed), kReportedSpeedFloor);
    // Dividing by the faster of road and tread keeps this in range: a locked wheel at 10 m/s gives
    // -1, and one spinning at 12 on a car at rest gives 1.
    wheel.hit_.forwardSlip = Clamp((tread - speed) / Max(reference, std::abs(tread)), -1.0f, 1.0f);
    wheel.hit_.sidewaysSlip = SpeedAlong(patch.sideways) / reference;
    wheel.hit_.load = patch.normal.impulse / kStep;
}

} // namespace ruvo
