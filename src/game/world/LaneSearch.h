#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

/// The nearest `limit` lane points within `radius` of a car that lie in the cone of `viewAngle` degrees ahead of it and
/// in the outer third of that radius: where another car can appear without being in its way.
ObjectList LanePointsAhead(const Object& car, float radius, float viewAngle, LayerMask pointsLayer, int limit);

/// Switches a car off and stands it 1 m above the lane, `side` metres to the right of a point.
void PutOnLane(Object& car, const Object& point, float side);

} // namespace ruvo
