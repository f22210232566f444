#pragma once

#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

/// Leans a car's visible body into its turns, starts and stops. The true body hardly does: its centre of mass is low.
class Kovra_Chassis final : public Component {
public:
    explicit Kovra_Chassis(Kovra_CarControllerV3& car) : car_(car) {}

    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    Ref<Kovra_CarControllerV3> car_;
    Vec3 lastVelocity_;
    Vec3 goal_, lean_; ///< degrees
};

} // namespace ruvo
