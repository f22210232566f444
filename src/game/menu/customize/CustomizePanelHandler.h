#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class CustomizePanelHandler : public Manager<CustomizePanelHandler> {
public:
    int curMainButtonId = 0;

    void ResetMainButtons() {}
    void ResetMainButtons(int) {}
    void ResetSomeStuff() {}
};

} // namespace ruvo
