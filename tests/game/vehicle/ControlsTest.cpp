/*
 * Drives the game through keys, touch, a virtual gamepad and network input, and checks how the
 * car, the camera, the on-screen controls and the sound answer. Most tests take a ProvingGround,
 * change settings or car data, spawn a car that is ready to drive, and then alternate input with
 * simulated time. The order matters, because data is set before the spawn that reads it. Keys
 * given to Drive stay down after it returns, until another Drive or Hold replaces them, so a later
 * Advance still runs with them.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/vehicle/CustomInput.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_UIController.h"
#include "game/vehicle/ProvingGround.h"
#include "platform/Prefs.h"

namespace ruvo::test {
namespace {

using Source = Kovra_Settings::ControllerType;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// The press is short enough to count once, and the second without keys lets the camera settle in
// its new view before the caller measures it.
void Tap(ProvingGround& ground, Key key) {
    ground.Drive({key}, 0.05);
    ground.Drive({}, 1);
}

TEST(Controls, TheKeysDriveAndTurnRightWithEverySteeringMethodAndSource) {
    // A gamepad that is chosen but not there hides the on-screen controls; the keys still drive.
    for (const auto& [source, method] : {std::pair{Source::Mobile, 0},
                                         {Source::Mobile, 1},
                                         {Source::Mobile, 2},
                                         {Source::Keyboard, 0},
                                         {Source::Custom, 0},
                                         {Source::Custom, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(source) << " " << method);
        ProvingGround ground;
        Kovra_Settings::Instance().controllerType = source;
        const Car& car = ground.SpawnReady();
        ground.spawner.mobileUi->ChangeController(method);
        // The arrow buttons belong to method 0 of the mobile source, while the steering wheel goes
        // by the method alone.
        EXPECT_EQ(IsShown(Scenes::Find("SteerLeft")), source == Source::Mobile && method == 0);
        EXPECT_EQ(IsShown(Scenes::Find("SteeringWheel")), method == 1);

        ground.Drive({Key::W}, 2);
        EXPECT_EQ(Scenes::Find("Speedometer")->Get<ui::Text>()->text, std::to_string(RoundToInt(car.speed)));
        ground.Drive({Key::W, Key::D}, 0.7);
        // A point five metres ahead of the car must appear right of the middle of the picture,
        // which is 0.5. This shows that the car turns right as the player sees it, not just that
        // some angle grew.
        EXPECT_GT(ground.camera.cam->WorldToViewport(car.Owner().TransformPoint(kForward * 5)).x, 0.53f);
        ground.Drive({}, 0.6);
        EXPECT_NEAR(car.steerInput, 0, 0.01f);

        ground.Launch(ground.Player(), 100);
        // Taken after the launch, so that only the tap counts. DeltaAngle keeps the sign and
        // handles the wrap at 360, so a left turn comes out negative.
        const float heading = car.Owner().Euler().y;
        ground.Drive({Key::W, Key::A}, 0.2);
        ground.Drive({Key::W}, 1);
        EXPECT_THAT(DeltaAngle(heading, car.Owner().Euler().y), AllOf(Gt(-2), Lt(-0.2f))) << "a tap eases the car over";
    }
}

TEST(Controls, AFingerWindsTheWheelUpToItsStopAndItSpringsBack) {
    ProvingGround ground;
    const Car& car = ground.SpawnReady();
    ground.spawner.mobileUi->ChangeController(1);
    Kovra_UISteeringWheelController& wheel = *ground.spawner.mobileUi->steeringWheel;
    // The finger goes clockwise round the hub: 0, 135, 225 and 360 degrees. Half lock at 135 fits
    // a stop at 270, so 225 gives 225 / 270 = 0.8333, expected as 0.83, and 360 is held at 1. The
    // last point equals the first, so the wheel has to add up the turning and cannot go by the
    // finger's position alone.
    for (const auto& [finger, steer] :
         {std::pair{Vec2{0, 100}, 0.0f}, {{100, -100}, 0.5f}, {{-100, -100}, 0.83f}, {{0, 100}, 1.0f}}) {
        wheel.Touch(finger);
        ground.run.Advance(0.05);
        EXPECT_FLOAT_EQ(car.steerInput, steer);
    }
    wheel.Release();
    ground.run.Advance(0.3);
    EXPECT_EQ(car.steerInput, 0);
}

TEST(Controls, AGamepadDrivesThePlayersCarAloneAndTouchCanTakeOver) {
    ProvingGround ground;
    Kovra_Settings::Instance().controllerType = Source::Custom;
    const Car& car = ground.SpawnReady();
    for (const float x : {100, 110, 120, 130}) ground.SpawnOpponent({x, 0, 0}, ground.Route({{x, 0, 900}}));
    EXPECT_FALSE(IsShown(Scenes::Find("Gas")));

    Devices devices;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    // The pad's state reaches the game only through Poll, so it has to come before the time in
    // which the car should react.
    const auto play = [&](double seconds) {
        devices.Poll();
        ground.run.Advance(seconds);
    };
    play(0.1);
    // A trigger's raw axis rests at its minimum, not at 0, so the left one is set there explicitly
    // while the right one is pulled all the way.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // About 37 percent of the travel to the left, since 12000 / 32768 is 0.37.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -12000);
    play(2);
    EXPECT_GT(car.speed, 20);
    EXPECT_LT(car.Owner().Position().x, -0.5f);

    // All three buttons go down together, stay down for half a second and are then let go. Holding
    // must switch the camera once, not once a frame, and half a second of nitro costs half of
    // NoSConsumption.
    for (const Uint8 down : {1, 0}) {
        for (const auto button :
             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A}) {
            SDL_JoystickSetVirtualButton(pad, button, down);
        }
        play(0.5);
    }
    EXPECT_EQ(ground.camera.cameraSwitchCount, 1);
    EXPECT_TRUE(ground.spawner.currentLight);
    EXPECT_NEAR(car.NoS, 100 - car.NoSConsumption / 2, 1);
    // The virtual pad belongs to the whole process, so it is closed and detached here. Otherwise
    // later tests would find it plugged in.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);

    Kovra_Settings::Instance().controllerType = Source::Mobile;
    ground.Drive({Key::Down}, 0.1);
    EXPECT_TRUE(IsShown(Scenes::Find("Gas")));
    EXPECT_EQ(car.brakeInput, 1);
}

TEST(Controls, AFriendsCarWaitsToBeDressedAndAnswersNoDeviceOfThisMachine) {
    ProvingGround ground;
    Kovra_Settings::Instance().controllerType = Source::Keyboard;
    ground.SpawnReady().OnNetworkInitialize = true;
    ground.game.mode = GameModeType::local;
    Car& friends = *ground.spawner.NET_Spawn(5)->Get<Car>();
    // The car is marked as remote and given its id before SetActive, so whatever runs on
    // activation already finds them.
    friends.isLocalPlayer = false;
    friends.msg.carId = 5;
    friends.Owner().SetPosition({30, 0, 0});
    friends.Owner().SetActive(true);
    // The car must still be waiting after 2.9 seconds and be ready 2 seconds later. The up key is
    // down all the while and must not move it.
    ground.Drive({Key::Up}, 2.9);
    EXPECT_FALSE(friends.OnNetworkInitialize);
    ground.run.Advance(2);
    EXPECT_TRUE(friends.OnNetworkInitialize);
    EXPECT_LT(friends.speed, 0.1f);

    friends.SynceInputs(1, 0, 0, 0, 0, 0, 0, Car::kFullBoost);
    ground.run.Advance(1);
    EXPECT_GT(friends.speed, 20);
    // The local player's own nitro would draw the camera back to about 6.65 metres, so a distance
    // that stays at 6 shows that the friend's boost is ignored.
    EXPECT_NEAR(ground.camera.distance, 6, 0.001f) << "its nitro does not pull this machine's camera";

    // Its slides fill its own nitro, and no combo here.
    auto& combo = Object::Make("Combo").Add<DriftTextHandler>();
    friends.ChangeMode(true);
    friends.FillNOS(50);
    // Puts the refill timer in a known state, so that the gain measured below does not depend on
    // the boost used earlier.
    friends.NoSRegenerateTime = 0;
    ground.Launch(friends, 110);
    friends.SynceInputs(1, 0, 0, 1, 0, 0, 0, 0);
    ground.run.Advance(1.5);
    EXPECT_GT(friends.NoS, 52);
    EXPECT_EQ(combo.currentPoint, 0);
    EXPECT_FALSE(combo.onDrift);
}

TEST(Camera, CyclesThroughItsFiveViewsAndRemembersTheChoice) {
    ProvingGround ground;
    const Object& car = ground.SpawnReady().Owner();
    const Camera& lens = *ground.camera.cam;
    // Height is dropped, so the value is the distance over the ground. That lets the same measure
    // serve the chase views, the cabin and the trackside camera.
    const auto behind = [&] { return Length(Flat(lens.Owner().Position() - car.Position())); };
    EXPECT_NEAR(lens.fieldOfView, 60, 0.1f);
    // The views at index 0, 1 and 2 differ in distance only. Each is measured before the tap that
    // leaves it, so the loop ends in the cabin, index 3.
    for (const float distance : {6.0f, 6.5f, 7.0f}) {
        EXPECT_NEAR(behind(), distance, 0.01f);
        Tap(ground, Key::C);
    }
    EXPECT_NEAR(lens.fieldOfView, 70, 0.6f);
    ground.Drive({Key::Up, Key::Space}, 3);
    EXPECT_LT(behind(), 1) << "a burn-out shakes the driver's view where it is";

    Tap(ground, Key::C);
    EXPECT_EQ(platform::Prefs::GetInt("gameplay_camera"), 4);
    EXPECT_GT(behind(), 40);
    ground.Drive({Key::Up}, 12);
    // The car covers far more than this in 12 seconds, so the camera must have taken up a new
    // place along the way.
    EXPECT_LT(behind(), 52) << "the trackside view moves on with the car";
    EXPECT_NEAR(lens.WorldToViewport(car.Position()).x, 0.5f, 0.02f);

    // With time stopped the key must not change the view, so the saved index stays at 4.
    Time::SetScale(0);
    Tap(ground, Key::C);
    EXPECT_EQ(platform::Prefs::GetInt("gameplay_camera"), 4);
    Time::SetScale(1);
    platform::Prefs::SetInt("gameplay_camera", 7);
    ground.camera.ForceChangeCamera();
    Tap(ground, Key::C);
    EXPECT_EQ(platform::Prefs::GetInt("gameplay_camera"), 0) << "a view that does not exist is followed by the first";
    // At speed the chase camera keeps its distance of 6 and widens its field of view from 60 to 75
    // instead.
    ground.Launch(ground.Player(), 170);
    ground.Drive({Key::Up}, 2);
    EXPECT_NEAR(behind(), 6, 0.01f);
    EXPECT_NEAR(lens.fieldOfView, 75, 0.1f);
}

TEST(Camera, SmearsTheChaseViewAtSpeedAwayFromWhereTheCarHeadsButNotInTown) {
    ProvingGround ground;
    Car& car = ground.SpawnReady();
    const Camera& lens = *ground.camera.cam;
    for (const auto& [kmh, smeared] : {std::pair{40.0f, false}, {160.0f, true}}) {
        ground.Launch(car, kmh);
        ground.Drive({Key::Up}, 0.5);
        EXPECT_EQ(lens.streak > 0.005f, smeared) << kmh;
    }
    // The point is in viewport units, where 0.5 is the middle. On a straight run the smear spreads
    // from the centre, and in a right turn it moves to the right.
    EXPECT_NEAR(lens.streakFrom.x, 0.5f, 0.05f) << "the chase view looks where the car goes";
    EXPECT_GT(lens.streakFrom.y, 0.5f) << "the road ahead meets the sky above the car";
    ground.Drive({Key::Up, Key::Right}, 0.6);
    EXPECT_GT(lens.streakFrom.x, 0.5f) << "turning, the car heads off to the side of the view";
    // Views 1 and 2 are chase views and still smear. View 3 is the cabin and view 4 the trackside
    // camera, where the streak must be 0.
    for (int view = 1; view <= 4; ++view) {
        Tap(ground, Key::C);
        EXPECT_EQ(lens.streak > 0, view < 3) << "the cabin or a camera that stands still do not smear: view " << view;
    }
}

TEST(Camera, AFingerOnTheSceneTurnsTheChaseViewUntilTheCarDrivesOn) {
    ProvingGround ground;
    ground.SpawnReady();
    const auto yaw = [&] { return DeltaAngle(0, ground.camera.Owner().Euler().y); };
    for (const auto& [start, turns] : {std::pair{Vec2{1190, 620}, false}, {{500, 200}, true}}) { // the gas; the sky
        Input::Get().PointerDown(Pointer::kMouse, start);
        // Twenty frames of ten pixels make a drag of 200 pixels. The one that begins on the gas
        // pedal belongs to the pedal and must leave the view alone. It comes first, because the
        // second drag leaves the camera turned.
        for (int frame = 1; frame <= 20; ++frame) {
            Input::Get().PointerMove(Pointer::kMouse, start + Vec2{10.0f * static_cast<float>(frame), 0});
            ground.run.Frame();
        }
        Input::Get().PointerUp(Pointer::kMouse, start);
        ground.run.Advance(0.5);
        EXPECT_EQ(yaw() > 20, turns);
    }
    ground.Drive({Key::Up}, 5);
    EXPECT_NEAR(yaw(), 0, 1);
}

TEST(CustomInput, TellsItsReceiverOfATapThatIsOverWithinTheFrame) {
    struct : CustomInput::IJoystickActions {
        std::string heard;
        void OnFly(const InputAction& action) override { heard += action.IsPressed() ? 'v' : '^'; }
    } receiver;
    ruvo::Run run;
    CustomInput device;
    device.SetCallbacks(&receiver);
    device.Enable();
    Input::Get().SetPadConnected(true);
    // Press and release both arrive before the single Update below. A device that looked only at
    // the final state would miss the tap.
    for (const bool down : {true, false}) Input::Get().SetButton(PadButton::LeftStick, down);
    device.asset.Update();
    // The receiver gets two calls with the action pressed and then two with it released, in that
    // order.
    EXPECT_EQ(receiver.heard, "vv^^");

    InputAction* bound = nullptr;
    EXPECT_EQ(device.FindBinding({"<Gamepad>/leftStickPress", device.GamePadScheme()}, bound), 9);
    EXPECT_EQ(bound, &device.Joystick.Fly);
    device.bindingMask() = "Keyboard";
    // The button stays down from here to the end of the test, so the results below change only
    // with the mask and the device list.
    Input::Get().SetButton(PadButton::LeftStick, true);
    device.asset.Update();
    EXPECT_FALSE(device.Joystick.Fly.IsPressed());

    // Only the listed gamepads are heard.
    device.bindingMask().clear();
    // An empty list differs from no list: it shuts out every pad, whereas before it was set the
    // pad was heard.
    device.devices() = std::vector<int>{};
    device.asset.Update();
    EXPECT_FALSE(device.Joystick.Fly.IsPressed());
    device.devices() = std::vector<int>{Input::kPadDevice};
    device.asset.Update();
    EXPECT_TRUE(device.Joystick.Fly.IsPressed());
}

TEST(Flying, ClimbsToItsCeilingStopsDeadAndLandsWithItsCamber) {
    ProvingGround ground;
    ground.data.Car(0).fly = true;
    ground.data.Car(0).suspension.camber_front = 4;
    const Car& car = ground.SpawnReady();
    // The angle between the axles of the wheel and the car. It is 90 when the wheels are folded
    // flat for flight and equals the camber, 4, on the road.
    const auto wheelLean = [&] { return AngleBetween(car.FrontLeftWheelTransform->Right(), car.Owner().Right()); };
    // The same call switches to flying here and back to driving further down.
    ground.spawner.ChangeController();
    ground.Drive({Key::Up}, 20);
    EXPECT_NEAR(wheelLean(), 90, 0.1f);
    EXPECT_NEAR(car.Owner().Position().y, 100, 0.6f);
    EXPECT_GT(car.speed, 100);
    EXPECT_LT(car.engineSoundOn->pitch, 1.02f) << "a third of the pitch range, however high the revs";

    ground.Drive({Key::W, Key::Right}, 1.5);
    EXPECT_GT(DeltaAngle(0, car.Owner().Euler().y), 30);
    ground.Drive({Key::Space}, 0.3);
    EXPECT_LT(car.speed, 0.1f);
    ground.Drive({Key::Down}, 3);
    EXPECT_LT(car.Owner().Position().y, 70);

    ground.spawner.ChangeController();
    // Without keys the car falls from the height it still has, so it gets 8 seconds to land and
    // settle.
    ground.Drive({}, 8);
    EXPECT_TRUE(car.isGrounded);
    EXPECT_NEAR(car.Owner().Position().y, 0, 0.1f);
    EXPECT_NEAR(wheelLean(), 4, 0.1f);
}

TEST(CarSound, FollowsTheSettingTheLoadAndTheRevsAndSurvivesMuting) {
    ProvingGround ground;
    platform::Prefs::SetInt("sound_engine", 50);
    Car& car = ground.SpawnReady();
    // A setting of 50 stands for a factor of 0.5 on the game's engine volume. At rest the load
    // sound must be silent while the idle sound carries most of it.
    const float loudest = 0.5f * ground.game.engineVolume;
    const float idlePitch = car.engineSoundOn->pitch;
    EXPECT_EQ(car.engineSoundOn->volume, 0);
    EXPECT_GT(car.engineSoundIdle->volume, loudest / 2);

    ground.Launch(car, 170);
    ground.Drive({Key::Up}, 2);
    EXPECT_FLOAT_EQ(car.engineSoundOn->volume, loudest);
    EXPECT_GT(car.engineSoundOn->pitch, idlePitch + 0.7f);

    // Muting stops the sources, so unmuting has to start them again. The second pass checks that
    // they really play.
    for (const bool mute : {true, false}) {
        car.AudioMuteHandler(mute);
        ground.run.Advance(0.1);
        EXPECT_EQ(car.engineSoundOn->IsPlaying(), !mute);
        EXPECT_EQ(car.windSound->IsPlaying(), !mute);
    }
}

} // namespace
} // namespace ruvo::test
