#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

// PENDING
class MenuCamera : public Manager<MenuCamera> {
public:
    Ref<Animator> anim;

    void IniteTransform(int /*from*/, int /*to*/) {}
    void ResetCam(int /*to*/, bool /*isBack*/) {}
};

} // namespace ruvo
