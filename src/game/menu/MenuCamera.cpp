/*
 * Moves the menu's camera between set poses and turns pointer drags into movement for its
 * listeners. A glide moves the parent object, while the camera keeps its own local pose below it.
 * A press in the middle band of the window starts the free view, and later drags are broadcast.
 * Input is refused during a glide, a timed shot, loading or an open match panel. Resetting glides
 * back and then hands the camera to its animator again.
 */
#include "game/menu/MenuCamera.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Interface.h"
#include "game/menu/CarList.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MatchPanels.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/SmallComponents.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/DH.h"

namespace ruvo {
namespace {

constexpr float kLens = 40, kCabinLens = 60; // degrees, in a window at least as wide as `kComposedAspect`
constexpr float kComposedAspect = 16.0f / 9;
/// The band in which a press starts the free view, in fractions of the window's height from its bottom.
constexpr float kLowestStart = 1 / 2.5f, kHighestStart = 1 / 1.1f;
constexpr float kMovementPerScreenHeight = 26;
constexpr float kLargestTouchMovement = 0.3f;
constexpr float kShotSeconds = 10;

struct PointerBroadcast {
    Signal<float, float> moved;
};

} // namespace

// Static, so a listener can subscribe without holding a camera.
Signal<float, float>& MenuCamera::MouseMoved() { return Service<PointerBroadcast>().moved; }

void MenuCamera::OnCreate() {
    // The pose at creation is the one each glide puts back.
    camPos_ = Owner().LocalPosition();
    camRot_ = Owner().LocalRotation();
    FitLens();
}

void MenuCamera::OnFrame() {
    // Input comes before the glide, so a glide started by a press takes its first step in the same
    // frame.
    if (TakesInput()) ReadPointer();
    if (onSlip_) Glide();
    FitLens();
}

bool MenuCamera::TakesInput() const {
    if (MatchPanelIsOpen()) return false;
    return canTouch && !onSlip_ && DH::ins() && DH::ins()->gotData && !LoadingScreen::OnLoading();
}

void MenuCamera::ReadPointer() {
    if (Input::Get().Pointers().empty()) return;
    const Pointer pointer = Input::Get().Pointers().front();
    if (pointer.onInterface || ui::IsOverInterface(pointer.position)) return;

    const float height = Screen::Get().Size().y;
    if (!onView) {
        // Pointer positions count from the top and the band from the bottom. In a window 1000
        // high, y = 400 gives 0.6 and starts the view, while y = 700 gives 0.3 and does not.
        const float level = 1 - pointer.position.y / height;
        if (pointer.began && level > kLowestStart && level < kHighestStart) StartFreeView();
        return;
    }
    const auto movement = [&](float pixels) {
        // Dividing by the height makes a drag count the same at any resolution. At a height of
        // 1080, 20 pixels give about 0.48, which touch cuts to 0.3.
        const float scaled = pixels / height * kMovementPerScreenHeight;
        return isPC ? scaled : Clamp(scaled, -kLargestTouchMovement, kLargestTouchMovement);
    };
    // The vertical sign is turned so that a drag upwards is positive.
    MouseMoved()(movement(pointer.delta.x), movement(-pointer.delta.y));
}

void MenuCamera::StartFreeView() {
    if (panels) panels->Do(MenuPanel::FreeView);
    IniteTransform(CameraPose::FreeView, false);
    // The animator is off in the free view and comes back at the end of a reset glide.
    if (anim) anim->SetEnabled(false);
    onView = true;
}

void MenuCamera::IniteTransform(int from, int to) {
    // Jumps to the starting pose first. If there is none, the glide starts from where the parent
    // is.
    if (const Object* start = At(CP, from)) parentTransform->SetPose(start->Position(), start->Rotation());
    IniteTransform(to, true);
}

void MenuCamera::IniteTransform(int to, Vec3 pos, bool isBack) {
    const Object* goal = At(CP, to);
    if (!goal) return;
    fieldOfView_ = to == CameraPose::Interior || to == CameraPose::SteeringWheel ? kCabinLens : kLens;
    FitLens();
    // Undoes any offset the camera has gained under its parent, so the glide ends exactly on the
    // goal.
    Owner().SetLocalPose(camPos_, camRot_);
    sliptime_ = 0;
    onSlip_ = true;
    fromPos_ = parentTransform->Position();
    fromRot_ = parentTransform->Rotation();
    toPos_ = goal->Position() + pos;
    // Without `isBack` only the position glides, and the present rotation is kept.
    toRot_ = isBack ? goal->Rotation() : fromRot_;
}

void MenuCamera::ResetCam(int to, bool isBack) {
    // A reset asked for during a glide is dropped, not queued.
    if (onSlip_) return;
    IniteTransform(to, isBack);
    onView = false;
    isReset_ = true;
    if (auto* garage = CarList::ins()) garage->ResetCar();
}

void MenuCamera::Glide() {
    // Capped at 1 so that the last step lands on the goal. A `slipSpeed` of 2 takes half a second.
    sliptime_ = Min(sliptime_ + slipSpeed * Time::Delta(), 1.0f);
    parentTransform->SetPose(Lerp(fromPos_, toPos_, sliptime_), Lerp(fromRot_, toRot_, sliptime_));
    if (sliptime_ < 1) return;
    onSlip_ = false;
    const bool customising = panels && panels->curId == MenuPanel::Customize;
    // The exchange stands first, so the flag is cleared even when customising keeps the animator
    // off.
    if (std::exchange(isReset_, false) && anim && !customising) {
        anim->SetEnabled(true);
        anim->SwitchTo(kIdle);
    }
}

/// Like the interface, a narrower window keeps the picture's width and gains height.
void MenuCamera::FitLens() {
    if (!cam) return;
    // A 4:3 window gives a gain of 1.33, which widens 40 degrees to about 51.8. At 16:9 or wider
    // the lens is unchanged.
    const float gain = kComposedAspect / Screen::Get().Aspect();
    cam->fieldOfView =
        gain > 1.001f ? 2 * std::atan(std::tan(fieldOfView_ / 2 * kDegToRad) * gain) * kRadToDeg : fieldOfView_;
}

void MenuCamera::PlayerAnimation(std::string_view a) {
    PlayState(anim, a);
    PlayState(canvas_0, a);
    if (auto* canvases = CanvasHelper::ins()) canvases->PlayerAnimation(a);
    // Holds off the pointer until `EndShot` runs, which also moves the tutorial on if it is at the
    // nickname step.
    canTouch = false;
    CallAfter(Seconds(kShotSeconds), [this] { EndShot(); });
}

void MenuCamera::EndShot() {
    canTouch = true;
    auto* tutorial = TutorialHandler::ins();
    if (tutorial && TutorialHandler::Get(TutorialStep::kNickname)) tutorial->Handler_12();
}

} // namespace ruvo
