#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class ColorHandler : public Manager<ColorHandler> {
public:
    int curCarIdColor = 0;

    void InitializeBodyImageColor() {}
};

} // namespace ruvo
