#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/BulletMath.h"

class btCollisionShape;
class btConvexShape;

namespace ruvo::physics {

struct Ray {
    btVector3 origin;
    btVector3 direction; ///< of length 1
    float length;

    btVector3 At(float distance) const { return origin + direction * distance; }
};

struct ShapeHit {
    float distance;
    btVector3 normal;
};

/// A collider's geometry at its final size, around the middle of its bounds.
class Shape {
public:
    Vec3 center;        ///< in its object's axes
    btVector3 halfSize; ///< of its bounds

    static std::unique_ptr<Shape> Box(Vec3 size, Vec3 center);
    static std::unique_ptr<Shape> Sphere(float radius, Vec3 center);
    static std::unique_ptr<Shape> Hull(const std::vector<Vec3>& points, Vec3 scale);
    static std::unique_ptr<Shape> Mesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices,
                                       Vec3 scale);
    virtual ~Shape() = default;

    virtual bool IsMesh() const { return false; }
    /// Completed at first use: most shapes of a city are never touched.
    virtual const btCollisionShape& Solid() = 0;
    /// For shapes that are not meshes: enough for the nearest points between two shapes, which need no faces.
    virtual const btConvexShape& Convex();
    /// A ray that starts inside misses.
    virtual std::optional<ShapeHit> Cast(const Ray& local) = 0;
    /// Whether a shape that is not a mesh reaches into this one.
    virtual bool Meets(Shape& convex, const btTransform& convexPose, const btTransform& pose);
};

/// For shapes that are not meshes.
bool Overlap(Shape& a, const btTransform& poseA, Shape& b, const btTransform& poseB);

} // namespace ruvo::physics
