#include "game/world/LaneSearch.h"

#include "engine/physics/Physics.h"

namespace ruvo {

ObjectList LanePointsAhead(const Object& car, float radius, float viewAngle, LayerMask pointsLayer, int limit) {
    // Lane points are triggers. The search gives the nearest first; the limit counts only the points kept, or a wide
    // radius, whose inner two thirds hold more points than the limit, would keep none.
    ObjectList points;
    for (Collider* collider : Physics::OverlapTriggers(car.Position(), radius, pointsLayer)) {
        if (Count(points) >= limit) break;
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
