/*
 * Builds a small driving world and lets tests steer it. The constructor makes the managers, the
 * ground and the on-screen controls and wires them into the spawner, all before a car is asked
 * for. Tests then spawn a car, hold keys and let simulated time pass through the run. The
 * spawner's current car is shared state: spawning replaces it, and a new route takes it as its
 * target.
 */
#include "game/vehicle/ProvingGround.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/NewPlayer.h"
#include "game/vehicle/FlyJoystick.h"
#include "game/vehicle/Kovra_DashboardInputs.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "scenes/cars/CarTemplate.h"
#include "scenes/cars/DrivingRig.h"

namespace ruvo::test {
namespace {

template <class T>
T& Lone() {
    return Object::Make("Manager").Add<T>();
}

void Pave() {
    constexpr float kFar = 9000;
    Object& road = Object::Make("Road");
    road.SetLayer(Layers::kGround);
    road.Add<MeshCollider>(std::vector<Vec3>{{-kFar, 0, -kFar}, {-kFar, 0, kFar}, {kFar, 0, kFar}, {kFar, 0, -kFar}},
                           std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

} // namespace

ProvingGround::ProvingGround()
    : data(Lone<DH>()),
      game(Lone<GameManager>()),
      missions(Lone<GP>()),
      spawner(Lone<SpawnCar>()),
      camera(scenes::BuildCameraRig()) {
    data.playerData = MakeNewPlayer(data.gameData, 0);
    data.playerData.boughtCar = true;
    game.isMenu = false;
    Pave();

    const scenes::DrivingControls controls = scenes::BuildDrivingControls(ui::MakeCanvas("Hud", 0));
    spawner.cam = camera;
    spawner.mobileUi = controls.mobileUi;
    spawner.inputs = controls.inputs;
    spawner.flyButton = controls.flyButton;
    spawner.flypanels = controls.flyPanel;
    spawner.normal_controllPanel = controls.normalPanel;
    spawner.fly_joystick = controls.flyJoystick;
    for (int id = 0; id < kCarCount; ++id) {
        // The id is captured by value, so each entry still builds its own model when Make is
        // called later.
        spawner.cars.push_back({"Car", [id](Object& car) {
                                    scenes::CarTemplate(id).build(car);
                                    car.Add<RacerData>();
                                }});
    }
}

void ProvingGround::Tune(int model, int level, int stars) {
    data.Car(model).stats = {level, level, level, level, level, level};
    data.Car(model).starPercent = stars;
}

// References to the earlier car are dead after this. Both records of the chosen model are set
// before the spawner runs, so they agree when it does.
Car& ProvingGround::Spawn(int model) {
    if (spawner.currentCar) spawner.currentCar->DestroyNow();
    data.playerData.curCar = game.CurrentCar = model;
    spawner.Spawn(model, 0);
    return Player();
}

Car& ProvingGround::SpawnReady(int model) {
    Spawn(model);
    Drive({}, 1.1);
    return Player();
}

Kovra_AICarController& ProvingGround::SpawnOpponent(Vec3 position, Kovra_AIWaypointsContainer& route, int model) {
    Object& car = spawner.cars[model].Make();
    car.SetPosition(position);
    auto& driver = car.Add<Kovra_AICarController>();
    // Stats and route go in before the car is switched on below.
    driver.carController->AI_IniteStats(model, 3, false);
    driver.InitializeWaypoint(&route);
    car.SetActive(true);
    return driver;
}

Kovra_AIWaypointsContainer& ProvingGround::Route(const std::vector<Vec3>& points) const {
    Object& holder = Object::Make("Route");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With three points the last has no successor, so it repeats the heading from the second
        // to the third. A lone point wraps to itself and gets a zero direction.
        const Vec3 onward =
            i + 1 < points.size() || i == 0 ? points[(i + 1) % points.size()] - points[i] : points[i] - points[i - 1];
        holder.AddChild("Waypoint").SetPose(points[i], Quat::Facing(onward));
    }
    auto& route = holder.Add<Kovra_AIWaypointsContainer>();
    // Read now, so spawn the player's car before calling this.
    route.SetTarget(spawner.currentCar);
    return route;
}

Object& ProvingGround::Wall(Vec3 center, Vec3 size) {
    Object& wall = Object::Make("Wall");
    wall.SetPosition(center);
    wall.Add<BoxCollider>(size);
    return wall;
}

void ProvingGround::Hold(std::initializer_list<Key> keys) {
    for (int index = 1; index < static_cast<int>(Key::Count); ++index) {
        const auto key = static_cast<Key>(index);
        const bool down = std::find(keys.begin(), keys.end(), key) != keys.end();
        // Only changes are sent, so a key held through two calls in a row is not pressed afresh.
        if (down != Input::Get().Held(key)) Input::Get().SetKey(key, down);
    }
}

void ProvingGround::Drive(std::initializer_list<Key> keys, double seconds) {
    Hold(keys);
    run.Advance(seconds);
}

float ProvingGround::Until(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds gives 0.
    for (int frame = 0; frame * ruvo::Run::kFrame <= seconds; ++frame, run.Frame()) {
        if (condition()) return static_cast<float>(frame * ruvo::Run::kFrame);
    }
    return INFINITY;
}

void ProvingGround::Launch(Car& car, float kmh) {
    car.rigid->SetVelocity(car.Owner().Forward() * (kmh / kKmhPerMetrePerSecond));
    // Shifts up while the speed is at least 70% of the gear's own. With gear speeds 40, 80, 120
    // and 160, 60 km/h passes 28 and 56 but not 84, so it stops at index 2.
    car.currentGear = 0;
    while (car.currentGear < car.totalGears - 1 && kmh >= 0.7f * car.gearSpeed[car.currentGear]) ++car.currentGear;
}

} // namespace ruvo::test
