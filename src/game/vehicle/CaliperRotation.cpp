/*
 * Hangs the caliper on a pivot under the wheel collider's object and places that pivot after each
 * frame. OnStart builds the pivot, and without one OnAfterFrame does nothing.
 */
#include "game/vehicle/CaliperRotation.h"

#include "engine/core/Log.h"

namespace ruvo {

void CaliperRotation::OnStart() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named {}", Owner().name);
        SetEnabled(false);
    } else if (wheelCollider->IsAi()) {
        Owner().SetActive(false);
    } else {
        newPivot_ = wheelCollider->Owner().AddChild("Pivot_" + Owner().name);
        Owner().SetParent(newPivot_, false);
        Owner().SetLocalPosition(kUp * offset);
    }
}

void CaliperRotation::OnAfterFrame() {
    if (!newPivot_ || !wheelCollider->wheelModel) return;
    const Object& wheel = wheelCollider->Owner();
    const Vec3 toHub = wheelCollider->wheelModel->LocalPosition() - wheel.LocalPosition();
    // The inverse rotation turns the hub's offset into the collider's own space, where the pivot
    // lives. The model's rotation is never read, which keeps its spin out.
    newPivot_->SetLocalPose(wheel.LocalRotation().Inverse() * toHub,
                            Quat::FromAxisAngle(kUp, wheelCollider->steerAngle));
}

} // namespace ruvo
