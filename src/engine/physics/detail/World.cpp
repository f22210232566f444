/*
 * Keeps the collision trees and body lists up to date with the game's objects and moves everything
 * by one step. Changes to colliders and moved objects are only queued; CatchUp takes them up,
 * bodies before fixtures, before a step or query uses the trees. A flag in each body or fixture
 * keeps it from being queued twice. A step measures kinematic bodies, gives the awake ones their
 * forces, resolves contacts, updates triggers, lets idle bodies sleep and delivers the events
 * last.
 */
#include "engine/physics/detail/World.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/ContactSolver.h"
#include "engine/physics/detail/TriggerWatch.h"
#include "engine/physics/detail/WheelSolver.h"

namespace ruvo::physics {
namespace {

constexpr float kRestSpeed = 0.1f;    // metres, or radians, a second
constexpr float kSleepAfter = 1;      // seconds at rest
constexpr float kLongestGlide = 3;    // metres in a step; a kinematic body that goes farther was teleported
constexpr std::size_t kBigBatch = 64; // this many new colliders at once leave the trees worth rebuilding

} // namespace

World::World()
    : contacts_(std::make_unique<ContactSolver>(*this)), triggerWatch_(std::make_unique<TriggerWatch>(*this)) {}
// Defined here because the header only declares ContactSolver and TriggerWatch, and unique_ptr
// needs the full types to delete them.
World::~World() = default;

World& World::Current() {
    World& world = Service<World>();
    world.CatchUp();
    return world;
}

void World::Await(Fixture& fixture) {
    if (!std::exchange(fixture.waiting, true)) waiting_.push_back(&fixture);
}

// Flags and pointers record where the fixture is listed, so this works in any state and a second
// call does nothing. `leaf` has a meaning only while `tree` is set.
void World::Remove(Fixture& fixture) {
    if (std::exchange(fixture.waiting, false)) std::erase(waiting_, &fixture);
    if (std::exchange(fixture.stirred, false)) std::erase(stirredTriggers, &fixture);
    if (btDbvt* tree = std::exchange(fixture.tree, nullptr)) tree->remove(fixture.leaf);
    if (Body* body = std::exchange(fixture.body, nullptr)) std::erase(body->fixtures, &fixture);
}

void World::Add(Body& body) {
    body.inWorld = true;
    body.serial = ++serials_;
    body.Enter();
    bodies_.push_back(&body);
    // A kinematic body stays out of `awake`; MeasureKinematics finds it through stirredBodies.
    if (!body.asleep && !body.IsKinematic()) awake.push_back(&body);
}

void World::Remove(Body& body) {
    // Remove takes the fixture off this list, which ends the loop. Await then queues it, and as
    // inWorld is cleared below, Insert will no longer tie it to this body.
    while (!body.fixtures.empty()) {
        Fixture& fixture = *body.fixtures.back();
        Remove(fixture);
        Await(fixture);
    }
    for (std::vector<Body*>* list : {&bodies_, &awake, &displaced_, &stirredBodies, &gliding_})
        std::erase(*list, &body);
    body.inWorld = body.asleep = body.displaced = body.stirred = false;
}

void World::Displace(Body& body) {
    if (!std::exchange(body.displaced, true)) displaced_.push_back(&body);
}

void World::Wake(Body& body) {
    if (std::exchange(body.asleep, false) && body.inWorld && !body.IsKinematic()) awake.push_back(&body);
}

void World::PutToSleep(Body& body) {
    body.owner.Stop();
    body.asleep = true;
    body.previous = body.current;
    std::erase(awake, &body);
}

void World::Ignore(int layerA, int layerB, bool ignore) {
    // Both directions are set, so Collide gives the same answer whichever layer comes first.
    for (const auto& [layer, other] : {std::pair{layerA, layerB}, {layerB, layerA}}) {
        ignored_[layer] = ignore ? ignored_[layer] | LayerBit(other) : ignored_[layer] & ~LayerBit(other);
    }
    for (Body* body : bodies_) Stir(*body);
}

void World::CatchUp() {
    for (Body* body : displaced_) {
        body->displaced = false;
        body->FollowObject();
        Stir(*body);
    }
    displaced_.clear();

    for (Fixture* fixture : waiting_) {
        fixture->waiting = false;
        Insert(*fixture);
    }
    if (waiting_.size() >= kBigBatch) {
        for (btDbvt* tree : {&statics, &movers, &triggers}) tree->optimizeTopDown(2);
    }
    waiting_.clear();
}

void World::Insert(Fixture& fixture) {
    fixture.FitShape();
    fixture.SetPose(fixture.PoseOfObject());
    // A fixture that has a tree has only moved: it keeps its body, trigger flag and tree. To
    // choose those anew, it must go through Remove before Await.
    if (fixture.tree) {
        fixture.tree->update(fixture.leaf, fixture.bounds);
        Stir(fixture);
        return;
    }

    // A mesh gets neither a body nor the trigger flag, so it always lands in `statics`.
    const bool mesh = fixture.shape->IsMesh();
    Rigidbody* carrier = mesh ? nullptr : fixture.collider.Body();
    fixture.body = carrier && Body::Of(*carrier).inWorld ? &Body::Of(*carrier) : nullptr;
    fixture.trigger = fixture.collider.isTrigger && !mesh;
    fixture.serial = ++serials_;
    fixture.tree = fixture.trigger ? &triggers : fixture.body ? &movers : &statics;
    fixture.leaf = fixture.tree->insert(fixture.bounds, &fixture);
    Stir(fixture);

    if (Body* body = fixture.body) {
        // The pose as seen from the carrier: unrotated at (10, 0, 0), with the fixture at (12, 1,
        // 0), it is (2, 1, 0).
        fixture.local = ToBullet(carrier->Owner().Position(), carrier->Owner().Rotation()).inverseTimes(fixture.pose);
        body->fixtures.push_back(&fixture);
        body->Reshape();
        Stir(*body);
    }
}

void World::Stir(Body& body) {
    if (!std::exchange(body.stirred, true)) stirredBodies.push_back(&body);
    for (Fixture* fixture : body.fixtures) Stir(*fixture);
}

void World::Stir(Fixture& fixture) {
    if (fixture.trigger && !std::exchange(fixture.stirred, true)) stirredTriggers.push_back(&fixture);
}

void World::BeforeStep() {
    CatchUp();
    for (Body* body : awake) body->Show(1);
}

void World::Step() {
    CatchUp();
    // Must follow CatchUp, which stirs the displaced bodies that this looks through, and precede
    // Move, which takes the gliding ones.
    MeasureKinematics();
    for (Body* body : awake) Accelerate(*body);

    std::vector<Event> events;
    contacts_->Move(gliding_, events);
    for (Body* body : awake) {
        body->Show(1);
        Stir(*body);
    }
    triggerWatch_->Update(events);
    SendIdleBodiesToSleep();

    // Last, when no loop above is still walking the lists, since a handler may add, wake or remove
    // bodies.
    for (Event& event : events) event.Deliver();
}

void World::AfterSteps(float fraction) {
    CatchUp();
    for (Body* body : awake) body->Show(fraction);
}

void World::MeasureKinematics() {
    // Last step's velocities go first, or a body that has stopped would keep its speed.
    for (Body* body : gliding_) body->state.setLinearVelocity({0, 0, 0});
    gliding_.clear();
    for (Body* body : stirredBodies) {
        if (!body->IsKinematic()) continue;
        // `previous` moves on even if the glide is then rejected, so a jump of 4 metres gives no
        // velocity now and isn't measured again next step.
        const Vec3 glide = body->current.position - std::exchange(body->previous, body->current).position;
        if (glide == Vec3{} || Length(glide) > kLongestGlide) continue;
        body->state.setLinearVelocity(ToBullet(glide / Time::kStep));
        gliding_.push_back(body);
    }
}

void World::Accelerate(Body& body) {
    body.previous = body.current;
    body.UpdateMass();
    WheelSolver wheels(body, *this);
    body.ApplyPushes(Time::kStep);
    wheels.ApplySprings();
    body.ApplyDrag(Time::kStep);
    body.ApplyLimits();
    wheels.ApplyTyres();
}

void World::SendIdleBodiesToSleep() {
    // Backwards, because PutToSleep erases from `awake`: the bodies that shift down have already
    // been looked at.
    for (std::size_t i = awake.size(); i-- > 0;) {
        Body& body = *awake[i];
        const bool resting = body.owner.canSleep && body.state.getLinearVelocity().length() < kRestSpeed &&
                             body.state.getAngularVelocity().length() < kRestSpeed;
        // One step of motion sets the time back to 0, so the rest must be unbroken.
        body.restTime = resting ? body.restTime + Time::kStep : 0;
        if (body.restTime >= kSleepAfter) PutToSleep(body);
    }
}

} // namespace ruvo::physics
