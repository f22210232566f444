#pragma once

#include <array>

#include "engine/core/Component.h"

namespace ruvo {

class Animator;

/// On the trigger before the garage: opens its doors for the player's car, except during a mission.
class Garage final : public Component {
public:
    /// State "1" opens a door and "2" closes it.
    std::array<Ref<Animator>, 2> doorsAnim;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine CloseDoor();

    RoutineHandle closing_;
};

/// On the trigger inside the garage: takes the player back to the menu, except during a mission.
class Garage_BackToMainMenu final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace ruvo
