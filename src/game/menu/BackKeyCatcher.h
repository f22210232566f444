#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// On a canvas that covers the menu: while it is the topmost such canvas, the back key presses its button, or does
/// nothing when it has none that can be used.
class BackKeyCatcher : public Component {
public:
    Ref<ui::Button> button;

    /// Hands the key to the topmost catcher; false when none is shown.
    static bool Catch();
};

} // namespace ruvo
