#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The arrest bar, which chasers fill by staying on a slow player. Full, it fails the mission or opens the arrested
/// panel.
class Arresting final : public Manager<Arresting> {
public:
    static constexpr float kFill = 1, kDrain = -1;

    Ref<Object> panel;
    Ref<ui::Image> bar; ///< on the panel
    Ref<Object> arrestedPanel;
    float scalePower = 10; ///< bars a second
    float multi = 0;       ///< the push: `kFill` or `kDrain`
    bool arrested = false;

    /// 0..1.
    float Fill() const { return fill_; }
    /// Sets the push; `kFill` also shows the bar.
    void Force(float m);
    void Active(bool con);
    void ResetAll();
    /// The arrested panel's button: the ride goes on, with the police back on patrol elsewhere.
    void Release();

    void OnFrame() override;

private:
    void SetFill(float fill);

    float fill_ = 0;
};

} // namespace ruvo
