#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ruvo {

class Rigidbody;
namespace physics {
struct Fixture;
class Shape;
} // namespace physics

/// How a surface rubs and bounces. Two surfaces that meet use the product of their frictions and the mean bounce.
struct PhysicsMaterial {
    std::string name; ///< by which tyres tell grounds apart
    float friction = 0.6f;
    float bounce = 0; ///< 0..1
};

/// A solid or a trigger volume, scaled with its object. It belongs to the nearest `Rigidbody` at or above its object;
/// without one it is part of the static world, where it costs nothing until something comes near, and may still be
/// moved now and then.
///
/// The fields are read at the first step or query after the collider is enabled; call `Refresh` after a later change.
class Collider : public Component {
public:
    /// Stops nothing, and reports the solid colliders of bodies that enter and leave it, once for each body.
    bool isTrigger = false;
    PhysicsMaterial material;

    ~Collider() override;

    Collider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    void Refresh();

    /// Null for a static collider.
    Rigidbody* Body() const;
    /// The object of its body, or else its own: the car or prop that was touched.
    Object& BodyObject() const;
    const std::string& Tag() const { return BodyObject().tag; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Collider();

private:
    friend struct physics::Fixture;

    virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;

    std::unique_ptr<physics::Fixture> fixture_;
};

class BoxCollider final : public Collider {
public:
    Vec3 size, center;

    explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    float radius;
    Vec3 center;

    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {})
        : radius(sphereRadius), center(sphereCenter) {}

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;
};

/// The convex hull of a few dozen points at most: a car's body, a barrel, a ramp.
class ConvexCollider final : public Collider {
public:
    std::vector<Vec3> points;

    explicit ConvexCollider(std::vector<Vec3> hullPoints) : points(std::move(hullPoints)) {}
    /// For an upright cylinder that stands on the origin.
    static std::vector<Vec3> CylinderPoints(float radius, float height);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;
};

/// Static triangles, solid from both sides; never a trigger and never on a body. Cars glide along a wall made of one
/// mesh, where they would catch on the ends of a row of boxes. Its search tree is built when something first comes
/// near.
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices; ///< three for each triangle

    MeshCollider(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
        : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {}

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;
};

} // namespace ruvo
