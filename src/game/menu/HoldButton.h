#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Buys a stage of tuning once its button has been held for a second. Each stage needs a press of its own.
class HoldButton : public Component {
public:
    Ref<ui::Image> img; ///< the ring that fills
    Ref<ui::Button> btn;
    bool isHold = false;

    /// Empties the ring.
    void ToZero();
    /// Also lets go of the button.
    void DisableCrafting();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { DisableCrafting(); }
};

} // namespace ruvo
