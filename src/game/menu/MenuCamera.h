#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Signal.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class Camera;
class PanelsHandler;

/// The menu camera's poses. That of a customisation tab is `FirstTab` plus the tab's id.
namespace CameraPose {
enum Id : int { Main, FreeView, Garage, FirstTab = 4, Interior = 16, SteeringWheel, Count };
}

/// Glides the menu's camera rig between its poses, and starts and feeds the free view. It sits on the camera's object.
class MenuCamera : public Manager<MenuCamera> {
public:
    static constexpr std::string_view kIdle = "MenuCamera_Idle", kBuyCar = "MenuCamera_BuyCar";

    bool isPC = true;    ///< off: the pointer's movement is limited, as a finger's is
    float slipSpeed = 3; ///< glides a second
    ObjectList CP;       ///< by `CameraPose`
    /// The rig that glides.
    Ref<Object> parentTransform;
    /// While it is enabled it moves the camera within the rig.
    Ref<Animator> anim;
    Ref<Animator> canvas_0;
    Ref<PanelsHandler> panels;
    Ref<Camera> cam;

    bool canTouch = true;
    bool onView = false; ///< the player turns the rig

    /// The pointer's movement in free view, to the right and up.
    static Signal<float, float>& MouseMoved();

    // Glides. Without `isBack` the rig keeps its rotation.
    void IniteTransform(int to, bool isBack) { IniteTransform(to, Vec3{}, isBack); }
    void IniteTransform(int from, int to);
    void IniteTransform(int to, Vec3 pos, bool isBack = true);
    /// A glide that also ends the free view and returns to the driven car. It is dropped while a glide runs.
    void ResetCam(int to, bool isBack);
    bool OnSlip() const { return onSlip_; }

    /// A scripted shot; the camera takes no input for the next 10 s.
    void PlayerAnimation(std::string_view a);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool TakesInput() const;
    void ReadPointer();
    void StartFreeView();
    void Glide();
    void FitLens();
    void EndShot();

    bool onSlip_ = false, isReset_ = false;
    float sliptime_ = 0;
    float fieldOfView_ = 40;
    Vec3 fromPos_, toPos_, camPos_;
    Quat fromRot_, toRot_, camRot_;
};

} // namespace ruvo
