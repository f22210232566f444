/*
 * Builds the on-screen driving controls and connects them to the components that the game reads. A
 * finger works a `ui::Button`, whose callbacks write to a pedal, the wheel or the stick; a key
 * holds the same kind of button, so both take one path. `Follower` then turns or moves the
 * pictures to match. The finished parts are handed to `Kovra_MobileButtons`, which stays inactive
 * until all of them are in place, and to the returned `DrivingControls`.
 */
#include <algorithm>

#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/FlyJoystick.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_UIController.h"
#include "scenes/cars/Dashboard.h"
#include "scenes/cars/DrivingRig.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

using namespace kit;

// The dashboard's width and height.
constexpr float kDial = 290;
constexpr float kStickPad = 320, kKnob = 130;
constexpr Color kEdge = Color::Hex(0xFFFFFF, 0.3f);

// The resting face of pedals, tools and the stick's pad. A pedal also applies it again to undo its
// lit colours.
constexpr ui::ImageLook Smoked(float radius) {
    return {.color = kInk.WithAlpha(0.42f), .radius = radius, .border = 3, .borderColor = kEdge};
}

/// Holds the button on its object while any of its keys is down, and tells its pedal, if it has one, who holds it.
class HeldByKeys final : public Component {
public:
    // `pedal` stays null for a plain button, such as reset, which then only gets held and
    // released.
    HeldByKeys(ui::Button& button, std::vector<Key> keys, Kovra_UIController* pedal = nullptr)
        : button_(button), keys_(std::move(keys)), pedal_(pedal) {}

    // While the player types, the keys count as up, so a control held by a key is let go when
    // typing starts.
    void OnFrame() override {
        const Input& input = Input::Get();
        // A tap may be over within the frame: it still holds the button for this one.
        const bool held = !input.typing && std::any_of(keys_.begin(), keys_.end(),
                                                       [&](Key key) { return input.Held(key) || input.Pressed(key); });
        // Reported on every frame, not only on a change, so the release gets through as well.
        // `byKey` is written only while the pedal is pressed and otherwise keeps its last value.
        button_.HoldByKey(held);
        if (pedal_ && pedal_->pressing) pedal_->byKey = held;
    }

private:
    ui::Button& button_;
    std::vector<Key> keys_;
    Kovra_UIController* pedal_;
};

/// Makes a picture follow the control that it shows.
class Follower final : public Component {
public:
    explicit Follower(std::function<void()> follow) : follow_(std::move(follow)) {}

    // Runs in the after-frame step, so the picture shows the value that this frame left.
    void OnAfterFrame() override { follow_(); }

private:
    std::function<void()> follow_;
};

// With no `keyName` the icon sits in the middle; with one it moves up by 10 to make room for the
// caption.
struct PedalSpec {
    std::string_view icon;
    float iconSize;
    float radius;
    Color lit;
    std::vector<Key> keys;
    const char* keyName = nullptr;
};

/// A control that counts for as long as it is held, and lights up meanwhile.
Kovra_UIController& Pedal(Object& parent, std::string name, const Place& place, const PedalSpec& spec) {
    Object& object = Group(parent, std::move(name), place);
    auto& face = object.Add<ui::Image>(Smoked(spec.radius));
    auto& button = object.Add<ui::Button>();
    auto& pedal = object.Add<Kovra_UIController>();
    object.Add<HeldByKeys>(button, spec.keys, &pedal);
    // For the handbrake, with its icon of 60, the icon's middle is 10 above the centre and the
    // caption's is 60 / 2 + 4 = 34 below it.
    ui::Text& icon = Icon(object, spec.icon, Center(0, spec.keyName ? -10 : 0, spec.iconSize, spec.iconSize));
    if (spec.keyName)
        Label(object, spec.keyName, Center(0, spec.iconSize / 2 + 4, 90, 22), kCaption.Sized(17).Colored(kText));

    // Radius and colour are captured by value because `spec` is the caller's temporary, gone
    // before the first press. The references are to parts of the pedal itself. `SetLook` comes
    // before the tint, since it resets the colours: a release stops there, and a press then lights
    // the face and its edge.
    const auto show = [&pedal, &face, &icon, radius = spec.radius, lit = spec.lit](bool pressed) {
        pedal.SetPressed(pressed);
        face.SetLook(Smoked(radius));
        icon.color = pressed ? lit : kText;
        if (!pressed) return;
        face.color = Lerp(kInk, lit, 0.3f).WithAlpha(0.6f);
        face.borderColor = lit;
    };
    button.onDown.Add([show] { show(true); });
    button.onUp.Add([show] { show(false); });
    return pedal;
}

/// A finger's place from the middle of a control, with y up.
Vec2 FromMiddle(const Object& control, const ui::PointerEvent& finger) {
    return RectOf(control).FromCenter(finger.position) * Vec2{1, -1};
}

// Only the rim is turned. The object that takes the touches stays upright, so the finger's place
// is measured in axes that do not turn with the picture.
Kovra_UISteeringWheelController& SteeringWheel(Object& parent) {
    constexpr float kSize = 380;
    Object& object = Group(parent, "SteeringWheel", BottomLeft(60, 30, kSize, kSize));
    auto& wheel = object.Add<Kovra_UISteeringWheelController>();
    auto& button = object.Add<ui::Button>();
    // `wheel` and `object` are themselves references, so the callback reaches the real objects and
    // stays valid after this function returns.
    button.onDrag.Add([&](const ui::PointerEvent& finger) { wheel.Touch(FromMiddle(object, finger)); });
    button.onUp.Add([&wheel] { wheel.Release(); });

    Object& rim = Group(object, "Rim");
    const Color spoke = Color::Hex(0xDCE4F4, 0.75f);
    Shape(rim, Fill(), {.color = kInk.WithAlpha(0.3f), .radius = ui::kRound, .border = 38, .borderColor = spoke});
    // The spokes start 38 in from the edge, which is the width of the rim's border.
    for (const Place& place : {Left(38, 0, 100, 40), Right(38, 0, 100, 40), Bottom(0, 38, 40, 100)}) {
        Shape(rim, place, {.color = spoke});
    }
    Shape(rim, Center(0, 0, 116, 116), {.color = kInk, .radius = ui::kRound, .border = 8, .borderColor = kAccent});
    // A mark at the top of the rim, which shows how far the wheel is turned.
    Shape(rim, Top(0, 0, 22, 38), {.color = kAccent});
    object.Add<Follower>([&wheel, &rect = RectOf(rim)] { rect.rotation = -wheel.steeringWheelAngle; });
    return wheel;
}

// The wheel shares the bottom left corner with the two buttons, so it starts hidden. The keys are
// copied from the settings here, while the buttons are built.
void AddSteering(Object& panel, Kovra_MobileButtons& controls) {
    const Kovra_Settings::Axis& keys = Kovra_Settings::Instance().horizontalInput;
    controls.leftButton = Pedal(panel, "SteerLeft", BottomLeft(kMargin, kMargin, 196, 196),
                                {"chevron-left", 140, ui::kRound, kAccent, keys.negative});
    controls.rightButton = Pedal(panel, "SteerRight", BottomLeft(kMargin + 220, kMargin, 196, 196),
                                 {"chevron-right", 140, ui::kRound, kAccent, keys.positive});
    controls.leftButton->needFrame = controls.rightButton->needFrame = true;
    controls.steeringWheel = Hidden(SteeringWheel(panel));
}

// Brake and handbrake fill a place object instead of having a position of their own. Moved to
// another place, they would take its size: the brake is 170 by 170 on the right, and would be 200
// by 240 in the tilt place on the left.
void AddPedals(Object& panel, Kovra_MobileButtons& controls) {
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    controls.orgBrakeButtonPos = Group(panel, "BrakePlace", BottomRight(230, kMargin, 170, 170));
    controls.orgHandbrakePos = Group(panel, "HandbrakePlace", BottomRight(250, 230, 130, 130));
    controls.brakePos = Group(panel, "TiltBrakePlace", BottomLeft(kMargin, kMargin, 200, 240));
    controls.handbrakePos = Group(panel, "TiltHandbrakePlace", BottomLeft(270, kMargin, 160, 160));

    controls.gasButton = Pedal(panel, "Gas", BottomRight(kMargin, kMargin, 170, 250),
                               {"chevron-double-up", 110, 36, kAccent, settings.verticalInput.positive});
    controls.brakeButton = Pedal(*controls.orgBrakeButtonPos, "Brake", Fill(),
                                 {"chevron-double-down", 100, 36, kBad, settings.verticalInput.negative});
    controls.handbrakeButton = Pedal(*controls.orgHandbrakePos, "Handbrake", Fill(),
                                     {"parking", 60, ui::kRound, kOrange, {settings.handbrakeKB}, "SPACE"});
    controls.NOSButton = Pedal(panel, "Nitro", BottomRight(50, 310, 150, 150),
                               {"flash", 76, ui::kRound, kInfo, {settings.boostKB}, "SHIFT"});
}

/// The small buttons stand in two rows beside the steering.
ui::Button& Tool(Object& panel, std::string name, Vec2 cell, std::string_view icon, Action onClick) {
    // Cell {1, 1} starts at 500 + 104 = 604 from the left and one pitch above the margin. A pitch
    // of 104 leaves 16 between buttons of 88.
    constexpr float kSize = 88, kPitch = 104, kLeft = 500;
    const Place place = BottomLeft(kLeft + cell.x * kPitch, kMargin + cell.y * kPitch, kSize, kSize);
    ui::Button& button = Card(panel, std::move(name), place, Smoked(ui::kRound), std::move(onClick));
    Icon(button.Owner(), icon, Center(0, 0, 46, 46));
    return button;
}

// Places four buttons in a two by two block: camera and repair below, reset and fly above. The fly
// button starts hidden.
void AddTools(Object& panel, Kovra_MobileButtons& controls, DrivingControls& built) {
    using Controls = Kovra_MobileButtons;
    controls.camButton = Tool(panel, "CameraButton", {0, 0}, "video", Call(controls, &Controls::ChangeCamera)).Owner();
    controls.repairButton = Tool(panel, "RepairButton", {1, 0}, "wrench", Call(controls, &Controls::RepairNow)).Owner();

    // The spawner and the controls each have their own reasons to hide the reset button.
    built.resetButton = Group(panel, "ResetHolder");
    // The outer holder goes to the spawner and the button itself to the controls, so reset shows
    // only while both are active.
    ui::Button& reset =
        Tool(*built.resetButton, "ResetButton", {0, 1}, "backup-restore", Call(controls, &Controls::ResetCar));
    // No pedal is passed: the key works the button, and the click does the rest.
    reset.Owner().Add<HeldByKeys>(reset, std::vector{Kovra_Settings::Instance().resetKB});
    controls.resetButton = reset.Owner();
    built.flyButton = Hidden(Tool(panel, "FlyButton", {1, 1}, "airplane", Call(&SpawnCar::ChangeController)).Owner());
}

FlyJoystick& AddFlyStick(Object& panel) {
    // Screen units for one unit of the stick. The knob's middle can move (320 - 130) / 2 = 95,
    // which is reached at an offset of `kReach`; there the knob's edge just touches the pad's.
    constexpr float kTravel = (kStickPad - kKnob) / 2 / FlyJoystick::kReach;
    Object& pad = Group(panel, "FlyStick", BottomLeft(80, kMargin, kStickPad, kStickPad));
    pad.Add<ui::Image>(Smoked(ui::kRound));
    auto& stick = pad.Add<FlyJoystick>();
    auto& button = pad.Add<ui::Button>();
    // Divides by the travel to get stick units, and the follower below multiplies by it again.
    // Both must use the same factor, or the knob would not stay under the finger.
    button.onDrag.Add([&](const ui::PointerEvent& finger) { stick.Drag(FromMiddle(pad, finger) / kTravel); });
    button.onUp.Add([&stick] { stick.Release(); });

    Icon(pad, "chevron-up", Top(0, 14, 56, 56));
    Icon(pad, "chevron-down", Bottom(0, 14, 56, 56));
    Icon(pad, "chevron-left", Left(14, 0, 56, 56));
    Icon(pad, "chevron-right", Right(14, 0, 56, 56));
    Object& knob =
        Shape(pad, Center(0, 0, kKnob, kKnob), {.color = kAccent, .radius = ui::kRound, .shadow = 14}).Owner();
    Icon(knob, "airplane", Center(0, 0, 68, 68), kInk);
    // The stick counts y upwards and the screen downwards, hence the negative travel.
    pad.Add<Follower>([&stick, &rect = RectOf(knob)] { rect.offset = stick.Offset() * Vec2{kTravel, -kTravel}; });
    return stick;
}

} // namespace

// Steering shows first and the fly panel starts hidden. The pedals have a panel of their own, so
// switching between those two leaves them alone.
DrivingControls BuildDrivingControls(Object& hud) {
    DrivingControls built;
    Object& panel = Group(hud, "DrivingControls");
    built.normalPanel = Group(panel, "SteeringControls");
    built.flyPanel = Hidden(Group(panel, "FlyControls"));
    Object& pedals = Group(panel, "Pedals");
    // It starts after the buttons, so that it reads this frame's keys.
    auto& controls = Hidden(Group(panel, "TouchPanel")).Add<Kovra_MobileButtons>();
    built.mobileUi = controls;

    AddSteering(*built.normalPanel, controls);
    AddPedals(pedals, controls);
    AddTools(panel, controls, built);
    built.flyJoystick = AddFlyStick(*built.flyPanel);
    // Starts 430 from the right edge, clear of the brake, which ends at 230 + 170 = 400.
    built.inputs = BuildDashboard(panel, BottomRight(430, 28, kDial, kDial));
    // `BuildDashboard` sets this gauge, so it can be read only after that call.
    built.nitroGauge = built.inputs->NOSGauge;
    // Comes last: by now every reference that the builders above assign is set, so the component
    // does not start with empty ones.
    controls.Owner().SetActive(true);
    return built;
}

} // namespace ruvo::scenes
