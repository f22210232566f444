#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class Kovra_Camera;

/// The trackside view: it stands ahead of the car, zooms after it, and moves on when it loses sight of it.
class Kovra_FixedCamera final : public Component {
public:
    Ref<Kovra_Camera> rig;
    bool canTrackNow = false;
    float maxDistance = 50; ///< metres
    float minimumFOV = 20, maximumFOV = 60;
    float updateInSeconds = 0.05f;
    float distance = 0;

    void StartTracking(Kovra_Camera& camera);
    void OnFrame() override;

private:
    void ChangePosition(const Object& car);

    float timer_ = 0;
};

} // namespace ruvo
