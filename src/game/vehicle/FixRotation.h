#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// Lets its object turn with what carries it, but keeps the pitch and roll that it started with.
class FixRotation final : public Component {
public:
    void OnStart() override { eu_ = Owner().Euler(); }
    void OnAfterFrame() override { Owner().SetEuler({eu_.x, Owner().Euler().y, eu_.z}); }

private:
    Vec3 eu_;
};

} // namespace ruvo
