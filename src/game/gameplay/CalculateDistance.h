#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/core/Vec.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The odometer.
class CalculateDistance : public Manager<CalculateDistance> {
public:
    Ref<ui::Text> distanceTxt;
    double curDistance = 0;   ///< metres since the last step
    double totalDistance = 0; ///< kilometres not saved yet

    void Initialize(Object* car);
    /// Adds what was counted to the player's total and to the distance quest.
    void Save();
    std::string CurrentDistance() const;

    void OnAfterFrame() override;
    void OnPause(bool /*paused*/) override { Save(); }
    void OnQuit() override { Save(); }

private:
    Ref<Object> origin_;
    Vec3 lastDistance_;
};

} // namespace ruvo
