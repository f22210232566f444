#pragma once

#include "engine/core/Component.h"

namespace ruvo {
class Traffic_CarSpawner;
}

namespace ruvo::scenes {

/// Beside the spawner: keeps its cars where the player sees them. It hands back those that he is done with, so that
/// every pass has a full set to place, and brings a pass forward when he is so fast that he has outrun the last one.
class TrafficFlow final : public Component {
public:
    explicit TrafficFlow(Traffic_CarSpawner& spawner) : spawner_(spawner) {}

    void OnFrame() override;

private:
    bool HasOutrunTraffic(float farthestAhead) const;

    Traffic_CarSpawner& spawner_;
    float sinceEarlyPass_ = 0; ///< seconds
};

} // namespace ruvo::scenes
