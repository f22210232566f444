/*
 * Carries a mission from a silent scene to "GO!!!". Do_CountDown prepares the world, puts the car
 * on its start, shows the intro camera and makes the calls, which takes 1 + 1 + 4.9 + 1 + 4 = 11.9
 * seconds if no notice holds it up. OnCountDown, raised by DoStuff, is lowered at its end.
 * CancelCountDown can break in at any stage and therefore resets the volume, the panels and the
 * cameras whether or not they were reached.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/MusicPlayer.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/AI_CarSpawner.h"
#include "game/world/Arresting.h"
#include "game/world/LightingHandler.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo {

namespace {

constexpr float kIntroSeconds = 4.9f;

} // namespace

Routine GP::Do_CountDown() {
    PrepareStart();
    co_await Seconds(1);
    GameManager::ins()->ChangeMasterVolume(1);
    // PrepareStart has already placed the car; this second call undoes whatever moved it during
    // the silent second.
    InitializeRacePosition();
    co_await Seconds(1);

    SetShown(missionPanel, false);
    ShowIntroCamera(true);
    co_await Seconds(kIntroSeconds);
    if (auto* tutorial = TutorialHandler::ins()) {
        // A lost race or delivery starts again under the message that says why, and waits until that is closed: the
        // rival would drive off, and the police would be on the player, while it is read.
        const bool racing = TutorialHandler::Get(TutorialStep::kRace);
        if (racing || TutorialHandler::Get(TutorialStep::kMission)) {
            while (Notification::Showing()) co_await NextFrame();
        }
        if (racing) tutorial->Handler_2();
    }
    // Comes after the wait above, so the hint does not open on top of a notice.
    Tutorial();
    ShowIntroCamera(false);
    co_await Seconds(1);

    SFXHandler::Buttons(Sfx::kCountdown);
    static constexpr const char* kCalls[] = {"3", "2", "1", "GO!!!"};
    for (const char* call : kCalls) {
        // Switching it off and on lets each call pop up anew.
        SetShown(countDownTxt, false);
        ui::SetText(countDownTxt, call);
        SetShown(countDownTxt, true);
        // "GO!!!" gets its full second too, so the mission is released one second after that call
        // appears.
        co_await Seconds(1);
    }

    // Missions without checkpoints leave the arrow alone, as front() needs a list that is not
    // empty.
    if (auto* arrow = NavigationArrow::ins(); arrow && !raceData->Cps().empty()) {
        arrow->SetTarget(raceData->Cps().front());
        arrow->InitializeRace(true);
    }
    SetShown(startRacePanel, false);
    // From here the clocks count; until now they were only polling this flag.
    OnCountDown = false;
    // DoStuff stopped the traffic, and the record's own amount brings it back.
    RestartTraffic();
}

void GP::PrepareStart() {
    if (auto* arrest = Arresting::ins()) arrest->Active(false);
    if (auto* car = SpawnCar::PlayerController()) car->FillNOS(100);
    if (auto* lighting = LightingHandler::ins()) {
        lighting->SetTime(GetDayTime(raceData->dayTime));
        lighting->SetWeather_PausePanel(raceData->weather);
    }
    raceHandler->ActiveObstucle();
    if (auto* riders = AI_CarSpawner::ins()) riders->StopFind();
    InitializeRacePosition();
    // The game's sound starts only if MusicPlayer is absent or silent, so two tracks do not
    // overlap.
    if (auto* own = MusicPlayer::ins(); !own || !own->IsPlaying()) GameManager::ins()->PlaySound();
}

void GP::RestartTraffic() {
    if (auto* traffic = Traffic_CarSpawner::ins()) traffic->SetMinMaxTraffic(raceData->Traffic());
}

void GP::InitializeRacePosition() { PlacePlayerAt(At(raceData->StartPoints(), 0)); }

// The ray starts 2.5 metres above the start point and reaches 10 metres down, so it finds ground
// up to 7.5 metres below the point. For a point at height 3 it runs from 5.5 to -4.5. Without a
// hit the car is put at the upper end of the ray; without a car or a start nothing happens.
void GP::PlacePlayerAt(const Object* start) {
    constexpr float kLift = 2.5f, kReach = 10; // metres
    auto* controller = SpawnCar::PlayerController();
    if (!controller || !start) return;

    Object& car = controller->Owner();
    const Vec3 above = start->Position() + kUp * kLift;
    const auto ground = Physics::Raycast(above, -kUp, kReach, Layers::kSceneryMask);
    // Without this the car would carry its old speed into the new place.
    controller->VelocityToZer();
    car.SetPose(ground ? ground->point : above, start->Rotation());
    if (cam) cam->SetPlayerCar(&car, controller);
}

// The two cameras are switched in opposite directions, so one of them is on at a time. Where there
// is no intro camera the method leaves before it touches the main one, which would otherwise go
// dark.
void GP::ShowIntroCamera(bool shown) {
    if (!animCam) return;
    if (Object* car = SpawnCar::ins()->currentCar; car && shown) animCam->Owner().SetParent(car, false);
    SetShown(mainCam, !shown);
    SetShown(animCam, shown);
}

void GP::CancelCountDown() {
    // The cancel can fall into the first second, when the game is still muted.
    GameManager::ins()->ChangeMasterVolume(1);
    // Stopped before the cleanup, so that the routine cannot show another call or restart the
    // traffic afterwards.
    countDown_.Stop();
    if (auto* arrow = NavigationArrow::ins()) arrow->InitializeRace(false);
    SetShown(countDownTxt, false);
    SetShown(startRacePanel, false);
    InitializeCpsArrows(false);
    OnCountDown = false;
    ShowIntroCamera(false);
}

// Hints belong to free ride only. The multySpeed and multyPoints kinds have none and end in the
// default case.
void GP::Tutorial() {
    auto* tutorial = TutorialHandler::ins();
    if (!tutorial || !GameManager::IsFreeRide()) return;
    switch (GpType()) {
    case GP_Type::race: return tutorial->Handler_Race();
    case GP_Type::freight: return tutorial->Handler_Freight();
    case GP_Type::speed: return tutorial->Handler_Speed();
    case GP_Type::noDamage: return tutorial->Handler_NoDamage();
    case GP_Type::survival: return tutorial->Handler_Survival();
    case GP_Type::explosion: return tutorial->Handler_Explosion();
    case GP_Type::soccer: return tutorial->Handler_Soccer();
    case GP_Type::park: return tutorial->Handler_Park();
    case GP_Type::drift: return tutorial->Handler_Drift();
    default: return;
    }
}

} // namespace ruvo
