/*
 * Fits a collider's shape to its object's scale, derives its world pose and bounds, and casts
 * world rays against it. FitShape must have made the shape before the other methods run.
 */
#include "engine/physics/detail/Fixture.h"

namespace ruvo::physics {

void Fixture::FitShape() {
    constexpr float kSameScale = 1e-4f;
    const Vec3 now = collider.Owner().Scale();
    if (shape && Distance(now, scale) < kSameScale) return;
    scale = now;
    shape = collider.MakeShape(scale);
}

btTransform Fixture::PoseOfObject() const {
    const Object& object = collider.Owner();
    return ToBullet(object.Position() + object.Rotation() * shape->center, object.Rotation());
}

void Fixture::SetPose(const btTransform& worldPose) {
    pose = worldPose;
    bounds = Bounds::FromCE(pose.getOrigin(), pose.getBasis().absolute() * shape->halfSize);
}

std::optional<ShapeHit> Fixture::Cast(const Ray& ray) const {
    const btMatrix3x3& axes = pose.getBasis();
    // A vector times a rotation matrix applies the inverse turn, so the ray enters the shape's
    // axes; distances are unaffected and only the normal must be turned back.
    std::optional<ShapeHit> hit =
        shape->Cast({(ray.origin - pose.getOrigin()) * axes, ray.direction * axes, ray.length});
    if (hit) hit->normal = axes * hit->normal;
    return hit;
}

} // namespace ruvo::physics
