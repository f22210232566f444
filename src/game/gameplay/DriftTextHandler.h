#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Turns the ticks of a drifting car into a combo with a growing multiplier.
class DriftTextHandler : public Manager<DriftTextHandler> {
public:
    Ref<Object> panel, recordPanel;
    Ref<Animator> recordPanelAnim;
    Ref<ui::Text> driftTxt, percentTxt, recortDriftTxt, recordTitleTxt;
    float currentPoint = 0;
    float resetTime = 0; ///< seconds until the combo ends
    bool onDrift = false;

    /// One tick.
    void Do();
    /// A hit ends the combo.
    void ForceReset() { resetTime = 0; }
    float GetPercent() const;
    /// The band of the multiplier, 0..7.
    int GetCurrentPointsId() const;
    int GetCurrentPoint() const { return static_cast<int>(currentPoint); }

    void OnFrame() override;

private:
    void EndCombo();

    bool achived_ = false; ///< the daily quest was counted in this scene
};

} // namespace ruvo
