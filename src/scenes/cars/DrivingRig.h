#pragma once

#include "engine/core/Object.h"

namespace ruvo {
class FlyJoystick;
class Kovra_Camera;
class Kovra_DashboardInputs;
class Kovra_MobileButtons;
} // namespace ruvo

namespace ruvo::scenes {

/// The driving scene's camera with its listener, reverb and trackside view.
Kovra_Camera& BuildCameraRig();

/// What the player drives with, for the spawner to hold.
struct DrivingControls {
    Ref<Kovra_MobileButtons> mobileUi;
    Ref<Kovra_DashboardInputs> inputs;
    Ref<Object> normalPanel; ///< the steering controls, shown while driving
    Ref<Object> flyPanel;    ///< the stick, shown while flying
    Ref<FlyJoystick> flyJoystick;
    Ref<Object> resetButton;
    Ref<Object> flyButton;
    Ref<Object> nitroGauge; ///< its animator plays "1" while drifting refills the tank
};

/// Pedals, steering, the dashboard, and the camera, reset, repair and fly buttons, under a panel that fills the
/// screen. They take the screen's lower 45 % on both sides and its lower 25 % in the middle.
DrivingControls BuildDrivingControls(Object& hud);

} // namespace ruvo::scenes
