#pragma once

#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Sets its texts' direction and digits for the interface language, shortly after each scene load.
class AllTextHandler : public Component {
public:
    std::vector<Ref<ui::Text>> texts;

    void Do();

    void OnCreate() override;
};

/// Fits its camera's picture to 16:9, with bars where the window has more.
class CameraResolution : public Component {
public:
    void OnStart() override;
};

/// Plays one state on a group of animators: the menu's part in the camera's scripted shots.
class CanvasHelper : public Manager<CanvasHelper> {
public:
    std::vector<Ref<Animator>> anim;

    void PlayerAnimation(std::string_view a);
};

/// Loads a scene without the loading screen.
class ChangeScene : public Manager<ChangeScene> {
public:
    void Change(int id);
};

/// Hides its object a while after each time it is shown.
class DeactiveTimer : public Component {
public:
    explicit DeactiveTimer(float seconds = 1) : time(seconds) {}

    float time;

    void OnEnable() override;
};

} // namespace ruvo
