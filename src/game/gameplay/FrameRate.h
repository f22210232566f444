#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Shows the frames per second, coloured by how smooth that is.
class FrameRate : public Manager<FrameRate> {
public:
    Ref<ui::Text> txt;
    float time = 0.2f; ///< seconds between refreshes

    /// The rate is not the counter's to change.
    void ChangeFrameRate(int /*id*/) {}

    void OnFrame() override;

private:
    float gathered_ = 0;
};

} // namespace ruvo
