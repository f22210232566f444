#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/gameplay/GP.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/LH.h"
#include "game/vehicle/Kovra_Camera.h"
#include "scenes/hud/Hud.h"

namespace ruvo::scenes {

namespace {

constexpr float kIntroSeconds = 4.9f;

/// Swaps the driving controls for two black bars while its camera is on.
class Letterbox final : public Component {
public:
    Letterbox(Object& bars, Object& controls) : bars_(bars), controls_(RectOf(controls)) {}

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        SetShown(bars_, shown);
        if (controls_) controls_->alpha = shown ? 0 : 1;
    }

    Ref<Object> bars_;
    Ref<ui::Rect> controls_;
};

/// Sweeps from low in front of the car round its left side, and settles where the chase view takes over.
void PoseIntroCamera(Object& camera, float progress) {
    const float t = EaseInOut(progress);
    const Quat round = Quat::FromEuler(0, Lerp(15, -180, t), 0);
    const Vec3 eye = round * Vec3{0, Lerp(0.7f, 2.3f, t * t), Lerp(5.2f, 6.8f, t)};
    const Vec3 aim{0, Lerp(0.6f, 1.2f, t), Lerp(0, 2, t * t)};
    camera.SetLocalPose(eye, Quat::Facing(aim - eye));
}

Animator& AddIntroCamera(const HudShell& shell) {
    Object& bars = kit::Hidden(kit::Group(shell.hud, "Letterbox"));
    bars.SetSiblingIndex(0);
    kit::Enter(kit::Shape(bars, TopBand(0, 130), {.color = kBlack}).Owner(), kit::Entry::FromTop);
    kit::Enter(kit::Shape(bars, BottomBand(0, 130), {.color = kBlack}).Owner(), kit::Entry::FromBottom);

    Object& camera = Object::Make("IntroCamera", nullptr, false);
    camera.Add<Camera>().fieldOfView = 48;
    camera.Add<AudioListener>();
    camera.Add<Letterbox>(bars, shell.controls);
    auto& animator =
        camera.Add<Animator>().AddState("sweep", kIntroSeconds, [&camera](float t) { PoseIntroCamera(camera, t); });
    animator.defaultState = "sweep";
    animator.scaledTime = true;
    return animator;
}

/// Hides the first moments, in which the cars are put on their marks.
void AddCurtain(Object& overlay) {
    constexpr float kSeconds = 2.5f, kFade = 0.4f;
    // The hint of the tutorial's delivery stops the clock early, and should have the street behind it.
    constexpr float kSecondsBeforeCargoHint = 1.45f;
    Object& curtain = kit::Shape(overlay, Fill(), {.color = kit::kInk}).Owner();
    kit::Label(curtain, {"GET READY", "آماده باش"}, Center(0, 0, 900, 120),
               kit::kTitle.Sized(84).Colored(kit::kAccent));
    Animator& lift = kit::AnimatorOf(curtain).AddState("lift", kSeconds, [&rect = RectOf(curtain)](float t) {
        const float gone = TutorialHandler::Get(TutorialStep::kMission) ? kSecondsBeforeCargoHint : kSeconds;
        rect.alpha = 1 - SmoothStep(gone - kFade, gone, t * kSeconds);
    });
    lift.defaultState = "lift";
    lift.scaledTime = true;
}

} // namespace

void BuildCountdown(const HudShell& shell) {
    GP& gp = shell.gp;
    Object& overlay = kit::Hidden(kit::Group(shell.hud, "StartOverlay"));
    gp.startRacePanel = overlay;
    gp.mainCam = gp.cam->cam->Owner();
    gp.animCam = AddIntroCamera(shell);
    AddCurtain(overlay);
    Object& call = kit::Shape(overlay, Center(0, -220, 900, 440), SoftShade(220)).Owner();
    gp.countDownTxt = call.Add<ui::Text>();
    gp.countDownTxt->font = ui::Font::Display;
    gp.countDownTxt->size = 240;
    gp.countDownTxt->color = kit::kAccent;
    gp.countDownTxt->forceRtl = LH::IsFa(); // Persian digits, as the rest of the display has
    kit::Enter(call, kit::Entry::Pop);
}

} // namespace ruvo::scenes
