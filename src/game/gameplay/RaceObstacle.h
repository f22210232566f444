#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

enum class RaceObstacleType { Jump, Barrel, Speed };

/// A place on a track with one variant for each kind of object, switched on by its mission.
class RaceObstacle : public Component {
public:
    RaceObstacleType type = RaceObstacleType::Jump;
    ObjectList objects; ///< by type

    void Active(RaceObstacleType variant) { SetShown(At(objects, static_cast<int>(variant)), true); }
    void DeactiveAll() { ShowAll(objects, false); }
};

} // namespace ruvo
