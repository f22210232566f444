/*
 * Records a prop's pose at the start and restores it five seconds after a car with one of three
 * tags hits it.
 */
#include "game/world/AssetProbsPosition.h"

#include "engine/physics/Physics.h"
#include "game/Layers.h"

namespace ruvo {

void AssetProbsPosition::OnStart() {
    pos = Owner().Position();
    rot = Owner().Rotation();
    rb = Owner().Get<Rigidbody>();
    if (rb) rb->Sleep();
}

void AssetProbsPosition::OnContactBegin(const Contact& contact) {
    constexpr float kReturnSeconds = 5;
    const std::string& tag = contact.Tag();
    // Hits during the wait are ignored, so they neither postpone the return nor queue a second
    // one.
    if (onReset || (tag != Tags::kCurrentCar && tag != Tags::kOpponent && tag != Tags::kFakeCar)) return;
    onReset = true;
    CallAfter(Seconds(kReturnSeconds), [this] { Return(); });
}

void AssetProbsPosition::Return() {
    if (rb) rb->Sleep();
    Owner().SetPose(pos, rot);
    onReset = false;
}

} // namespace ruvo
