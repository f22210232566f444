#include "game/vehicle/DriverArms.h"

namespace ruvo {

void DriverArms::OnAfterFrame() {
    for (const Arm* arm : {&right, &left}) {
        if (arm->target) Reach(*arm);
    }
}

void DriverArms::Reach(const Arm& arm) const {
    const Vec3 shoulder = arm.upper->LocalPosition();
    const Vec3 hand = Owner().InverseTransformDirection(arm.target->Position() - Owner().Position());
    const Vec3 along = Normalized(hand - shoulder);

    // The elbow hangs down and a little outward, as far as the reach leaves it slack.
    const Vec3 hang{Sign1(shoulder.x) * 0.45f, -1, 0};
    const float half = Min(boneLength, Distance(shoulder, hand) / 2);
    const float slack = std::sqrt(boneLength * boneLength - half * half);
    const Vec3 elbow = hand - along * half + Normalized(hang - along * Dot(hang, along)) * slack;

    arm.upper->SetLocalRotation(Quat::Facing(elbow - shoulder));
    arm.fore->SetLocalPose(elbow, Quat::Facing(hand - elbow));
}

} // namespace ruvo
