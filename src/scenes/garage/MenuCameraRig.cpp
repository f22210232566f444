/*
 * Builds the menu's camera as a rig with the eye on a boom behind it. The rig carries the aim,
 * taken from a set of poses, while the animator swings the eye round the rig and Framing shifts
 * the picture to suit the open panel. These three work on different objects or values, so they can
 * run at once without overwriting each other.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "game/menu/CarList.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuCameraControll.h"
#include "game/playerdata/PD_Cars.h"
#include "scenes/garage/CameraShots.h"
#include "scenes/garage/GarageScreens.h"

namespace ruvo::scenes {
namespace {

using namespace garage;

constexpr Vec3 kAboveStand{0, 0.62f, 0};
constexpr Shot kMainShot{kAboveStand, 214, 7, kBoomLength};
constexpr Shot kGarageShot{kAboveStand, 142, 9, kBoomLength - 0.25f};

/// Slides the picture, so that the car stands in the room which the open panel leaves it.
class Framing final : public Component {
public:
    void OnFrame() override {
        // At 60 frames a second each frame covers 8 / 60, about 13 percent, of the way that is
        // left, so the shift starts fast and settles softly. Real time keeps it independent of the
        // game's clock.
        constexpr float kRate = 8; // per second
        Vec2& shift = Owner().Get<Camera>()->lensShift;
        shift = Lerp(shift, ShiftFor(PanelsHandler::ins()->curId), kRate * Time::RealDelta());
    }

    static Vec2 ShiftFor(int panel) {
        switch (panel) {
        case MenuPanel::FreeView: return {};
        case MenuPanel::Garage: return {0.015f, 0.11f};
        case MenuPanel::Customize: return {0, 0.17f};
        case MenuPanel::Tuning: return {-0.06f, 0.08f};
        default: return {-0.1f, 0.03f};
        }
    }
};

/// The rig stands ahead of the camera by the boom and the zoom, so for a close shot it lies beyond the target.
void Aim(Object& pose, const Shot& shot, float zoom = 0) {
    const Quat rotation = Quat::FromEuler(shot.pitch, shot.yaw, 0);
    // With no zoom, a shot whose distance equals the boom puts the rig right on the target. The
    // garage shot is 0.25 shorter, so its rig stands 0.25 beyond the target along the view.
    pose.SetPose(shot.target + rotation * kForward * (kBoomLength + zoom - shot.distance), rotation);
}

ObjectList AddPoses(CarList& garage) {
    Object& holder = Object::Make("Camera Poses");
    ObjectList poses;
    for (int id = 0; id < CameraPose::Count; ++id) {
        // The poses of the tabs rest on the main shot until the first model is shown; from then on
        // each new car aims them afresh.
        Aim(*poses.emplace_back(holder.AddChild("Pose")), id == CameraPose::Garage ? kGarageShot : kMainShot);
    }
    for (int id = 0; id < kCarCount; ++id) garage.camDistance.push_back(ZoomFor(id));
    // The list is captured by copy because the local one is gone once this function returns. Both
    // copies lead to the same pose objects, so the camera sees the new aims.
    garage.onModelShown.Add(&holder, [poses](int carId) {
        for (int id = CameraPose::FirstTab; id < CameraPose::Count; ++id) {
            Aim(*poses[id], TabShot(id - CameraPose::FirstTab, carId), ZoomFor(carId));
        }
    });
    return poses;
}

/// Swings the camera on its boom round the upright through the rig.
void Swing(Object& camera, float yaw, float pitch, float length) {
    const Quat rig = camera.Parent()->Rotation();
    // Undoing the rig's rotation round the yaw makes the eye turn about the world's upright, even
    // though the rig itself is pitched. With yaw and pitch at 0 the turn is the identity and the
    // eye hangs straight behind the rig.
    const Quat turn = rig.Inverse() * Quat::FromEuler(0, yaw, 0) * rig * Quat::FromEuler(pitch, 0, 0);
    camera.SetLocalPose(turn * kForward * -length, turn);
}

Animator& AddMotion(Object& camera) {
    constexpr float kSwaySeconds = 22, kSway = 5, kLapSeconds = 5;
    auto& animator = camera.Add<Animator>();
    animator.defaultState = MenuCamera::kIdle;
    animator.AddLoop(animator.defaultState, kSwaySeconds,
                     [&camera](float t) { Swing(camera, kSway * Swell(2 * t), 0, kBoomLength); });
    return animator.AddState(
        std::string(MenuCamera::kBuyCar), kLapSeconds,
        [&camera](float t) { Swing(camera, 360 * EaseInOut(t), 7 * Swell(t), kBoomLength - 0.7f * Swell(t)); },
        animator.defaultState);
}

} // namespace

void BuildMenuCamera(const MenuShell& shell, CarList& garage) {
    Object& rig = Object::Make("Camera Rig");
    Aim(rig, kMainShot);
    garage.cam = rig.Add<MenuCameraControll>();

    Object& eye = rig.AddChild("Pivot").AddChild("MenuCamera");
    eye.SetLocalPosition(kForward * -kBoomLength);
    auto& lens = eye.Add<Camera>();
    lens.nearClip = 0.08f;
    lens.farClip = 60;
    // Starting on the main panel's shift keeps the picture from sliding in from the centre when
    // the menu opens.
    lens.lensShift = Framing::ShiftFor(MenuPanel::Main);
    eye.Add<Framing>();

    auto& camera = eye.Add<MenuCamera>();
    camera.cam = lens;
    camera.parentTransform = rig;
    camera.CP = AddPoses(garage);
    camera.anim = AddMotion(eye);
    camera.panels = shell.panels;
    shell.panels.cam = camera;
}

} // namespace ruvo::scenes
