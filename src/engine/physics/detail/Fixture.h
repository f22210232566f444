#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Shape.h"

namespace ruvo::physics {

struct Body;
using Bounds = btDbvtVolume;

/// A collider as the world holds it.
struct Fixture {
    Collider& collider;
    std::unique_ptr<Shape> shape;
    Body* body = nullptr;
    btTransform local; ///< in the axes of the body's object
    btTransform pose;
    Bounds bounds;
    Vec3 scale;
    btDbvt* tree = nullptr; ///< null while it is not in the world
    btDbvtNode* leaf = nullptr;
    std::uint64_t serial = 0; ///< new each time it enters the world; orders whatever must not depend on addresses
    bool trigger = false;
    bool waiting = false; ///< to enter the world, or to have its move taken up
    bool stirred = false; ///< a trigger that appeared or moved since the last step

    explicit Fixture(Collider& owner) : collider(owner) {}

    int Layer() const { return collider.Owner().Layer(); }
    bool IsOn(LayerMask layers) const { return layers & LayerBit(Layer()); }

    /// Makes the shape, unless it has one of the object's present size.
    void FitShape();
    btTransform PoseOfObject() const;
    void SetPose(const btTransform& worldPose);
    std::optional<ShapeHit> Cast(const Ray& ray) const;
};

inline Bounds BoundsOf(const Ray& ray) {
    const btVector3 ends[] = {ray.origin, ray.At(ray.length)};
    return Bounds::FromPoints(ends, 2);
}

/// Calls `visit` for each fixture under `node` whose bounds meet `box`.
template <class Visit>
void Search(const btDbvtNode* node, const Bounds& box, const Visit& visit) {
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isinternal()) {
        Search(node->childs[0], box, visit);
        Search(node->childs[1], box, visit);
    } else if (Fixture& fixture = *static_cast<Fixture*>(node->data); Intersect(fixture.bounds, box)) {
        visit(fixture);
    }
}

} // namespace ruvo::physics
