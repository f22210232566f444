/*
 * Takes the awake bodies through one step. Move wakes sleepers near moving bodies, gathers the
 * pairs of fixtures that could meet, and picks the number of slices from the fastest approach;
 * each slice then collides the pairs, solves the contacts and advances the bodies. Pairs are found
 * once for all slices, so the search boxes cover the travel of the whole step. `pairs_` outlives
 * the step so that Bullet's algorithms keep their contacts, and `touches_` so that Report can tell
 * a lasting touch from an ended one.
 */
#include "engine/physics/detail/ContactSolver.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace ruvo::physics {
namespace {

constexpr float kSliceTravel = 0.3f; // metres that two things may close in one slice
// Enough for 3 m of closing in a step; beyond that each slice carries farther than `kSliceTravel`.
constexpr int kMostSlices = 10;
constexpr float kNear = 0.03f; // metres

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // Smaller than Bullet's defaults; when a pool runs out, Bullet falls back on the heap.
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

btVector3 VelocityOf(const Fixture& fixture) {
    return fixture.body ? fixture.body->state.getLinearVelocity() : btVector3(0, 0, 0);
}

/// How far its turning may carry a corner in this step, and a little more.
float Leeway(const Fixture& fixture) {
    return kNear + fixture.body->state.getAngularVelocity().length() * fixture.shape->halfSize.length() * Time::kStep;
}

Bounds Swept(const Fixture& fixture) {
    Bounds swept = fixture.bounds;
    swept.SignedExpand(VelocityOf(fixture) * Time::kStep);
    swept.Expand(btVector3(1, 1, 1) * Leeway(fixture));
    return swept;
}

/// Finds how fast a fixture closes in on those triangles of a mesh whose planes it can reach in this step. The road
/// under a car is not among them, which spares nearly all collision work.
class MeshApproach final : public btTriangleCallback {
public:
    std::optional<float> speed;

    MeshApproach(const Fixture& mover, const Fixture& mesh, const Bounds& swept)
        : pose_(mesh.pose.inverseTimes(mover.pose)),
          halfSize_(mover.shape->halfSize),
          velocity_(VelocityOf(mover) * mesh.pose.getBasis()),
          leeway_(Leeway(mover)) {
        // The triangles come in the mesh's own axes, so the box is brought there once, like the
        // velocity, instead of turning each triangle.
        const btVector3 center = mesh.pose.invXform(swept.Center());
        const btVector3 reach = swept.Extents() * mesh.pose.getBasis().absolute();
        static_cast<const btConcaveShape&>(mesh.shape->Solid())
            .processAllTriangles(this, center - reach, center + reach);
    }

    void processTriangle(btVector3* corners, int, int) override {
        btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (normal.fuzzyZero()) return;
        normal.normalize();
        const float height = normal.dot(pose_.getOrigin() - corners[0]);
        // Distance from the plane less the box's reach along the normal: a centre 2 m away with a
        // reach of 0.5 leaves 1.5.
        const float gap = std::abs(height) - (normal * pose_.getBasis()).absolute().dot(halfSize_);
        const float approach = Max(0.0f, -Sign1(height) * normal.dot(velocity_));
        // Even an approach of 0 sets `speed`; left empty, it makes Consider pass over the pair.
        if (gap < approach * Time::kStep + leeway_) speed = Max(speed.value_or(0), approach);
    }

private:
    btTransform pose_;
    btVector3 halfSize_, velocity_;
    float leeway_;
};

/// Makes a mesh push along its faces alone, so that nothing catches on the seams between triangles.
class FaceContacts final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        const btCollisionShape& shape = *m_body1Wrap->getCollisionShape();
        if (shape.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
            btManifoldResult::addContactPoint(normal, point, depth);
            return;
        }
        btVector3 face;
        static_cast<const btTriangleShape&>(shape).calcNormal(face);
        face = m_body1Wrap->getWorldTransform().getBasis() * face;
        face *= Sign1(face.dot(m_body0Wrap->getWorldTransform().getOrigin() - point));
        const float agreement = face.dot(normal);
        // A depth below zero is overlap, and is cut to its part along the face: 0.1 m at 60
        // degrees becomes 0.05. Contacts that point against the face are dropped.
        if (agreement > 0) btManifoldResult::addContactPoint(face, point, depth < 0 ? depth * agreement : depth);
    }
};

} // namespace

ContactSolver::ContactSolver(World& world) : world_(world), configuration_(SmallPools()) {
    dispatcher_.setDispatcherFlags(0); // one contact distance for all, whatever their size
}

ContactSolver::~ContactSolver() {
    // The map holds bare pointers, so the algorithms go back here, while the dispatcher still
    // lives.
    for (auto& [key, pair] : pairs_) Release(pair);
}

void ContactSolver::Move(const std::vector<Body*>& gliding, std::vector<Event>& events) {
    for (const Body* body : gliding) WakeAround(*body);
    // The count is read afresh each turn, because waking may lengthen the list; the newly woken
    // then wake their own neighbours.
    for (int i = 0; i < Count(world_.awake); ++i) WakeAround(*world_.awake[i]);

    // Consider marks the pairs that are still near; the rest are released below, before the erase
    // loses their algorithms.
    for (auto& [key, pair] : pairs_) pair.near = false;
    float approach = 0;
    for (const Body* body : world_.awake) {
        for (Fixture* fixture : body->fixtures) {
            if (!fixture->trigger) approach = Max(approach, FindPairs(*fixture));
        }
    }
    for (auto& [key, pair] : pairs_) {
        if (!pair.near) Release(pair);
    }
    std::erase_if(pairs_, [](const auto& entry) { return !entry.second.near; });

    // With a step of 0.02 s, closing at 50 m/s covers 1 m; 1 / 0.3 is cut to 3, which makes 4
    // slices of 0.25 m.
    const int slices = 1 + static_cast<int>(Min(approach * Time::kStep / kSliceTravel, kMostSlices - 1.0f));
    const float seconds = Time::kStep / static_cast<float>(slices);
    for (int slice = 0; slice < slices; ++slice) {
        manifolds_.clear();
        for (auto& [key, pair] : pairs_) Collide(pair);
        if (!manifolds_.empty()) Solve(seconds);
        for (Body* body : world_.awake) body->Advance(seconds);
    }
    Report(events);
}

void ContactSolver::WakeAround(const Body& body) {
    for (const Fixture* fixture : body.fixtures) {
        if (fixture->trigger) continue;
        Search(world_.movers.m_root, Swept(*fixture), [&](const Fixture& other) {
            if (!other.body->asleep || !world_.Collide(*fixture, other)) return;
            world_.Wake(*other.body);
            // It joins in the middle of a step, so its mass has to be current before the solver
            // sees it.
            other.body->UpdateMass();
            other.body->restTime = body.restTime; // neighbours at rest fall asleep together
        });
    }
}

float ContactSolver::FindPairs(Fixture& fixture) {
    constexpr float kFarthestTravel = kSliceTravel * kMostSlices;
    const Bounds swept = Swept(fixture);
    float approach = 0;
    Search(world_.statics.m_root, swept,
           [&](Fixture& other) { approach = Max(approach, Consider(fixture, other, swept)); });

    // The tree knows where the others stand, not where they are heading, so the search reaches
    // farther and the swept boxes decide.
    Bounds around = swept;
    around.Expand({kFarthestTravel, kFarthestTravel, kFarthestTravel});
    Search(world_.movers.m_root, around, [&](Fixture& other) {
        const Body& body = *other.body;
        // Two awake bodies can find each other, so only the one with the lower serial takes the
        // pair: 3 takes 7, but 7 passes over 3. This also rules out a body's own fixtures.
        const bool oursToCheck = body.IsKinematic() || (!body.asleep && body.serial > fixture.body->serial);
        if (oursToCheck && Intersect(swept, Swept(other))) approach = Max(approach, Consider(fixture, other, swept));
    });
    return approach;
}

float ContactSolver::Consider(Fixture& fixture, Fixture& other, const Bounds& swept) {
    if (!world_.Collide(fixture, other)) return 0;
    std::optional<float> approach = (VelocityOf(other) - VelocityOf(fixture)).length();
    if (other.shape->IsMesh()) approach = MeshApproach(fixture, other, swept).speed;
    if (!approach) return 0;

    Pair& pair = pairs_[{fixture.serial, other.serial}];
    // Keeps the algorithm from an earlier step, and with it the contacts that Bullet has cached.
    pair = {&fixture, &other, pair.algorithm, true};
    return *approach;
}

void ContactSolver::Collide(Pair& pair) {
    const auto wrap = [this](const Fixture& fixture) {
        // Static fixtures share one body that the solver cannot move; their own shape and pose go
        // into the wrapper.
        const btCollisionObject* object = fixture.body ? &fixture.body->state : &ground_;
        return btCollisionObjectWrapper(nullptr, &fixture.shape->Solid(), object, fixture.pose, -1, -1);
    };
    const btCollisionObjectWrapper first = wrap(*pair.first), second = wrap(*pair.second);
    if (!pair.algorithm)
        pair.algorithm = dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    FaceContacts result(&first, &second);
    // The quick search for the nearest points goes astray on very long shapes; trying every axis never does.
    btDispatcherInfo method;
    method.m_enableSatConvex = !pair.second->body && !pair.second->shape->IsMesh();
    pair.algorithm->processCollision(&first, &second, method, &result);

    btPersistentManifold* manifold = result.getPersistentManifold();
    if (!manifold || manifold->getNumContacts() == 0) return;
    const PhysicsMaterial &a = pair.first->collider.material, &b = pair.second->collider.material;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        // Bullet mixed these from the collision objects, which do not carry the colliders'
        // materials. Frictions of 0.5 and 0.8 give 0.4; bounces of 0 and 0.6 give 0.3.
        manifold->getContactPoint(i).m_combinedFriction = a.friction * b.friction;
        manifold->getContactPoint(i).m_combinedRestitution = (a.bounce + b.bounce) / 2;
    }
    manifolds_.push_back(manifold);
    NoteTouch(pair, *manifold);
}

void ContactSolver::NoteTouch(const Pair& pair, const btPersistentManifold& manifold) {
    const Fixture &first = *pair.first, &second = *pair.second;
    // Keyed by body, so that several colliders of one body make a single touch; a static collider
    // counts by itself.
    Touch& touch = touches_[{first.body->serial, second.body ? second.body->serial : second.serial}];
    // The first sighting in a step fills the event, before Solve takes away the speed of the
    // impact.
    if (std::exchange(touch.seen, true)) return;

    Event& event = touch.event;
    event.first = first.collider;
    event.second = second.collider;
    event.relativeVelocity = FromBullet(VelocityOf(second) - VelocityOf(first));
    // Bullet may hold the two in either order; the normals are made to point towards the first.
    const float towardsFirst = manifold.getBody0() == &first.body->state ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        event.points.push_back(
            {FromBullet(point.m_positionWorldOnA), FromBullet(point.m_normalWorldOnB) * towardsFirst});
    }
}

void ContactSolver::Solve(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_restitutionVelocityThreshold = 1; // metres a second; anything slower comes to rest
    std::vector<btCollisionObject*> bodies;
    for (Body* body : world_.awake) bodies.push_back(&body->state);
    solver_.solveGroup(bodies.data(), Count(bodies), manifolds_.data(), Count(manifolds_), nullptr, 0, settings,
                       nullptr, &dispatcher_);
    // The solver's impulses may have turned a body too fast or about a frozen axis.
    for (Body* body : world_.awake) body->ApplyLimits();
}

void ContactSolver::Report(std::vector<Event>& events) {
    for (auto entry = touches_.begin(); entry != touches_.end();) {
        Event& event = entry->second.event;
        const bool seen = std::exchange(entry->second.seen, false);
        // No slice has seen this touch, so it ends. Its points were cleared after the last report,
        // so the end carries none.
        if (!seen) event.phase = Event::Phase::End;
        events.push_back(event);
        event.phase = Event::Phase::Stay;
        event.points.clear();
        entry = seen ? std::next(entry) : touches_.erase(entry);
    }
}

void ContactSolver::Release(Pair& pair) {
    if (!pair.algorithm) return;
    // The algorithm was built in the dispatcher's memory, so its destructor runs by hand before
    // that memory goes back.
    pair.algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(std::exchange(pair.algorithm, nullptr));
}

} // namespace ruvo::physics
