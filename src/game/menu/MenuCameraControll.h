#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class MenuCameraControll : public Manager<MenuCameraControll> {
public:
    void SetDistance(float) {}
};

} // namespace ruvo
