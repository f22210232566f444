/*
 * Ties each collider to a `Fixture` in the physics `World` and builds its scaled shape. Enabling
 * hands the fixture to `Await`, and so can a move; disabling hands it to `Remove`.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/World.h"

namespace ruvo {

using physics::Shape;
using physics::World;

Collider::Collider() : fixture_(std::make_unique<physics::Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::Refresh() {
    if (ActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
    // Also done while the collider is off, so that no shape made from the old fields is kept.
    fixture_->shape.reset();
}

Rigidbody* Collider::Body() const {
    // Until the fixture has been given a body, the object's parents are searched for one.
    return fixture_->body ? &fixture_->body->owner : Owner().GetInParents<Rigidbody>();
}

Object& Collider::BodyObject() const {
    const Rigidbody* body = Body();
    return body ? body->Owner() : Owner();
}

void Collider::OnEnable() { Service<World>().Await(*fixture_); }
void Collider::OnDisable() { Service<World>().Remove(*fixture_); }

void Collider::OnMoved() {
    if (fixture_->tree && !fixture_->body) Service<World>().Await(*fixture_);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size * scale, center * scale); }

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = Max(scale, -scale);
    // A sphere cannot be stretched, so the largest scale counts, whatever its sign: radius 0.5
    // under a scale of (1, -3, 2) becomes 1.5.
    return Shape::Sphere(radius * Max(stretch.x, Max(stretch.y, stretch.z)), center * scale);
}

std::vector<Vec3> ConvexCollider::CylinderPoints(float radius, float height) {
    constexpr int kSides = 10;
    std::vector<Vec3> points;
    for (int side = 0; side < kSides; ++side) {
        // Steps of 36 degrees, each adding a point at the bottom and one at the top, 20 in all.
        const Vec3 rim = Quat::FromAxisAngle(kUp, 360.0f * static_cast<float>(side) / kSides) * kForward * radius;
        points.insert(points.end(), {rim, rim + kUp * height});
    }
    return points;
}

std::unique_ptr<Shape> ConvexCollider::MakeShape(Vec3 scale) const { return Shape::Hull(points, scale); }
std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const { return Shape::Mesh(vertices, indices, scale); }

} // namespace ruvo
