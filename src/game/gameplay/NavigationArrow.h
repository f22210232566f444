#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// Floats above the player's car and points to the mission's goal. Races have signs instead.
class NavigationArrow : public Manager<NavigationArrow> {
public:
    Ref<Object> arrow;
    float offset_y = 0; ///< metres above the car
    float rotationSpeed = 100;
    float rot_y = 20; ///< the most metres that the aim dips
    Ref<Object> target, car;
    bool onRace = false;

    void Initialize(Object* playerCar);
    void InitializeRace(bool shown);
    void SetTarget(Object* goal) { target = goal; }

    void OnAfterFrame() override;
};

} // namespace ruvo
