#include "engine/physics/Physics.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/World.h"

namespace ruvo::Physics {

using namespace physics;

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, const Object* ignore) {
    direction = Normalized(direction);
    if (direction == Vec3{} || !(length > 0)) return std::nullopt;

    const World& world = World::Current();
    Ray ray{ToBullet(origin), ToBullet(direction), length};
    std::optional<RayHit> nearest;
    const auto test = [&](const Fixture& fixture) {
        if (!fixture.IsOn(layers) || (ignore && fixture.collider.Owner().IsUnder(*ignore))) return;
        const std::optional<ShapeHit> hit = fixture.Cast(ray);
        if (!hit) return;
        ray.length = hit->distance;
        nearest = {&fixture.collider, origin + direction * hit->distance, FromBullet(hit->normal), hit->distance};
    };
    Search(world.statics.m_root, BoundsOf(ray), test);
    Search(world.movers.m_root, BoundsOf(ray), test);
    return nearest;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, const Object* ignore) {
    return Raycast(from, to - from, Distance(from, to), layers, ignore);
}

namespace {

std::vector<Collider*> OverlapIn(std::initializer_list<const btDbvt*> trees, Vec3 center, float radius,
                                 LayerMask layers, std::size_t limit) {
    const std::unique_ptr<Shape> sphere = Shape::Sphere(radius, {});
    const btTransform pose = ToBullet(center, Quat{});

    std::vector<const Fixture*> found;
    for (const btDbvt* tree : trees) {
        Search(tree->m_root, Bounds::FromCR(pose.getOrigin(), radius), [&](const Fixture& fixture) {
            if (!fixture.IsOn(layers)) return;
            if (fixture.shape->IsMesh() || Overlap(*sphere, pose, *fixture.shape, fixture.pose))
                found.push_back(&fixture);
        });
    }
    const auto rank = [&](const Fixture* fixture) {
        return std::pair{fixture->pose.getOrigin().distance2(pose.getOrigin()), fixture->serial};
    };
    std::sort(found.begin(), found.end(), [&](const Fixture* a, const Fixture* b) { return rank(a) < rank(b); });

    std::vector<Collider*> colliders;
    for (std::size_t i = 0; i < Min(limit, found.size()); ++i) colliders.push_back(&found[i]->collider);
    return colliders;
}

} // namespace

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::size_t limit) {
    const World& world = World::Current();
    return OverlapIn({&world.statics, &world.movers, &world.triggers}, center, radius, layers, limit);
}

std::vector<Collider*> OverlapTriggers(Vec3 center, float radius, LayerMask layers, std::size_t limit) {
    return OverlapIn({&World::Current().triggers}, center, radius, layers, limit);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers, const Object* ignore) {
    const World& world = World::Current();
    const std::unique_ptr<Shape> box = Shape::Box(size, {});
    const btTransform pose = ToBullet(center, rotation);
    btVector3 low, high;
    box->Convex().getAabb(pose, low, high);

    std::vector<Collider*> found;
    for (const btDbvt* tree : {&world.statics, &world.movers}) {
        Search(tree->m_root, Bounds::FromMM(low, high), [&](const Fixture& fixture) {
            if (!fixture.IsOn(layers) || (ignore && fixture.collider.Owner().IsUnder(*ignore))) return;
            if (fixture.shape->Meets(*box, pose, fixture.pose)) found.push_back(&fixture.collider);
        });
    }
    return found;
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) { Service<World>().Ignore(layerA, layerB, ignore); }
bool LayersCollide(int layerA, int layerB) { return Service<World>().Collide(layerA, layerB); }

} // namespace ruvo::Physics
