/*
 * Answers rays and overlaps from the world's search trees. A tree offers the fixtures whose bounds
 * meet those of the question, and a finer test then decides, except for meshes in the sphere
 * queries. Rays and boxes look through `statics` and `movers`; sphere queries add `triggers` or
 * take them alone. Each ray keeps its state in a `Cast`, which carries the nearest hit from one
 * tree to the next and so shortens what is left to search.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/World.h"

namespace ruvo::Physics {

using namespace physics;

namespace {

/// A ray on its way through the world, cut short at the nearest hit so far.
class Cast {
public:
    // Members are set in the order of their declaration, so `direction_` is ready when `ray_` and
    // `goes_` use it. As it is normalized, `length` and every hit's distance are in world units
    // however long the given direction was.
    Cast(Vec3 origin, Vec3 direction, float length, LayerMask layers, const Object* ignore)
        : origin_(origin),
          direction_(Normalized(direction)),
          layers_(layers),
          ignore_(ignore),
          ray_{ToBullet(origin), ToBullet(direction_), length},
          goes_(direction_ != Vec3{} && length > 0) {}

    /// A ray without a direction or a length meets nothing.
    bool Goes() const { return goes_; }
    // Made afresh at each call, so it shrinks once the ray has been cut short.
    Bounds Box() const { return BoundsOf(ray_); }
    const std::optional<RayHit>& Nearest() const { return nearest_; }

    void Test(const Fixture& fixture) {
        if (!fixture.IsOn(layers_) || (ignore_ && fixture.collider.Owner().IsUnder(*ignore_))) return;
        const std::optional<ShapeHit> hit = fixture.Cast(ray_);
        if (!hit) return;
        // This is what makes the last hit the nearest: after one at 20 on a ray of 50, a wall at
        // 30 is out of reach, and only something no farther than 20 can replace it.
        ray_.length = hit->distance;
        nearest_ = {&fixture.collider, origin_ + direction_ * hit->distance, FromBullet(hit->normal), hit->distance};
    }

private:
    Vec3 origin_, direction_;
    LayerMask layers_;
    const Object* ignore_;
    Ray ray_;
    bool goes_;
    std::optional<RayHit> nearest_;
};

} // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, const Object* ignore) {
    Cast cast(origin, direction, length, layers, ignore);
    if (!cast.Goes()) return std::nullopt;
    const World& world = World::Current();
    // The movers are searched along what is left of the ray once it has met the statics.
    for (const btDbvt* tree : {&world.statics, &world.movers}) {
        Search(tree->m_root, cast.Box(), [&](const Fixture& fixture) { cast.Test(fixture); });
    }
    return cast.Nearest();
}

std::vector<std::optional<RayHit>> Raycasts(Vec3 origin, std::span<const Reach> rays, LayerMask layers,
                                            const Object* ignore) {
    std::vector<Cast> casts;
    casts.reserve(rays.size());
    for (const Reach& ray : rays) casts.emplace_back(origin, ray.direction, ray.length, layers, ignore);

    // Every fixture that any of the rays would meet, in the order of the tree; each ray then takes those that its own
    // search would have met, in the same order, and so hits what it would alone.
    const World& world = World::Current();
    std::vector<const Fixture*> found;
    for (const btDbvt* tree : {&world.statics, &world.movers}) {
        std::optional<Bounds> all;
        for (const Cast& cast : casts) {
            if (!cast.Goes()) continue;
            if (all) {
                // The union is made again for each tree, since hits in the first may have
                // shortened the rays.
                Merge(*all, cast.Box(), *all);
            } else {
                all = cast.Box();
            }
        }
        // Whether a ray goes never changes, so if none does for the first tree, none will for the
        // second.
        if (!all) break;
        found.clear();
        Search(tree->m_root, *all, [&](const Fixture& fixture) { found.push_back(&fixture); });
        for (Cast& cast : casts) {
            if (!cast.Goes()) continue;
            // Taken once for each tree, as `Raycast` does, and not again after each hit.
            const Bounds box = cast.Box();
            for (const Fixture* fixture : found) {
                // The union covers ground that no single ray comes near. Rays of length 10 along x
                // and z span a square of 10 by 10, and a small fixture at (8, 0, 8) lies in it but
                // in neither ray's own box.
                if (Intersect(fixture->bounds, box)) cast.Test(*fixture);
            }
        }
    }

    std::vector<std::optional<RayHit>> hits;
    hits.reserve(casts.size());
    // One entry for each ray, in the order given; a ray that does not go keeps its place with an
    // empty one.
    for (const Cast& cast : casts) hits.push_back(cast.Nearest());
    return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, const Object* ignore) {
    // The length ends the ray at `to`. When both points are the same, the direction is zero and
    // nothing is hit.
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
            // The mesh check comes first, so a mesh never reaches `Overlap`.
            if (fixture.shape->IsMesh() || Overlap(*sphere, pose, *fixture.shape, fixture.pose))
                found.push_back(&fixture);
        });
    }
    const auto rank = [&](const Fixture* fixture) {
        // Distance is measured to the fixture's origin, not its surface, and squared, which keeps
        // the order. A long wall with its origin 10 away ranks at 100, behind a barrel at 3 with
        // 9, even if the wall's end is closer. The serial settles ties, so that equal distances do
        // not fall back on the order of the tree.
        return std::pair{fixture->pose.getOrigin().distance2(pose.getOrigin()), fixture->serial};
    };
    std::sort(found.begin(), found.end(), [&](const Fixture* a, const Fixture* b) { return rank(a) < rank(b); });

    std::vector<Collider*> colliders;
    // The limit is applied only after sorting, so it drops the farthest.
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
    // The trees are searched with upright bounds, so a turned box needs larger ones: 2 by 2,
    // turned 45 degrees about the vertical, takes up about 2.8 each way. `Meets` then sorts out
    // what lies only in the corners.
    box->Convex().getAabb(pose, low, high);

    std::vector<Collider*> found;
    for (const btDbvt* tree : {&world.statics, &world.movers}) {
        Search(tree->m_root, Bounds::FromMM(low, high), [&](const Fixture& fixture) {
            if (!fixture.IsOn(layers) || (ignore && fixture.collider.Owner().IsUnder(*ignore))) return;
            if (fixture.shape->Meets(*box, pose, fixture.pose)) found.push_back(&fixture.collider);
        });
    }
    // Unlike the sphere queries, this keeps the order of the search, statics before movers.
    return found;
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) { Service<World>().Ignore(layerA, layerB, ignore); }
bool LayersCollide(int layerA, int layerB) { return Service<World>().Collide(layerA, layerB); }

} // namespace ruvo::Physics
