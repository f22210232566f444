/*
 * Keeps the arrow above the car after each frame and turns it gradually towards the target;
 * without a target it only follows.
 */
#include "game/gameplay/NavigationArrow.h"

#include "engine/core/Time.h"
#include "game/gameplay/GP.h"

namespace ruvo {

void NavigationArrow::Initialize(Object* playerCar) {
    if (!GP::OnRaceMode()) car = playerCar;
}

void NavigationArrow::InitializeRace(bool shown) {
    if (GP::OnRaceMode()) return;
    SetShown(arrow, onRace = shown);
}

void NavigationArrow::OnAfterFrame() {
    if (!onRace || !car || !arrow) return;
    arrow->SetPosition(car->Position() + kUp * offset_y);
    if (!target) return;

    // The dip grows with the root of the distance: 10 at 100 metres, and the default limit of 20
    // from 400 metres on.
    const float dip = Min(rot_y, std::sqrt(Distance(car->Position(), target->Position())));
    const Vec3 aim = Flat(target->Position() - arrow->Position()) - kUp * dip;
    if (LengthSquared(aim) > 0)
        arrow->SetRotation(Slerp(arrow->Rotation(), Quat::Facing(aim), rotationSpeed * Time::Delta()));
}

} // namespace ruvo
