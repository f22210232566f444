#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class Rigidbody;

/// A street prop that cars knock over, and that stands up again a little later.
class AssetProbsPosition final : public Component {
public:
    Vec3 pos;
    Quat rot;
    bool onReset = false; ///< its return is pending
    Ref<Rigidbody> rb;

    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void Return();
};

} // namespace ruvo
