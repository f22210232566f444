#include "game/world/LaneSearch.h"

#include "engine/physics/Physics.h"

namespace ruvo {

ObjectList LanePointsAhead(const Object& car, float radius, float viewAngle, LayerMask pointsLayer, int limit) {
    ObjectList points;
    for (Collider* collider : Physics::OverlapSphere(car.Position(), radius, pointsLayer, Max(limit, 0))) {
        const Vec3 way = collider->Owner().Position() - car.Position();
        if (AngleBetween(car.Forward(), way) < viewAngle / 2 && Length(way) > radius / 1.5f) {
            points.emplace_back(collider->Owner());
        }
    }
    return points;
}

void PutOnLane(Object& car, const Object& point, float side) {
    car.SetActive(false);
    car.SetPose(point.Position() + point.Right() * side + kUp, point.Rotation());
}

} // namespace ruvo
