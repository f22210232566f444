#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class ColorHandler : public Manager<ColorHandler> {
public:
    void InitializeBodyImageColor() {}
};

} // namespace ruvo
