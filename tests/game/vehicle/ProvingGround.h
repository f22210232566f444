#pragma once

#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo::test {

using Car = Kovra_CarControllerV3;

/// An endless flat road with the real spawner, cars, camera and on-screen controls, and none of the city.
class ProvingGround {
public:
    ruvo::Run run;
    DH& data;
    GameManager& game;
    GP& missions;
    SpawnCar& spawner;
    Kovra_Camera& camera;

    ProvingGround();

    /// Gives every line of a model's record that tuning level, and the record that many stars.
    void Tune(int model, int level, int stars = 0);
    /// The player's car at the origin, facing +z, in place of any earlier one. Its engine has yet to start.
    Car& Spawn(int model = 0);
    /// The same, once it can drive.
    Car& SpawnReady(int model = 0);
    Car& Player() const { return *spawner.controller; }

    /// A computer-driven car that follows `route`, or chases its target.
    Kovra_AICarController& SpawnOpponent(Vec3 position, Kovra_AIWaypointsContainer& route, int model = 0);
    /// Each waypoint faces the next. The target is the player's car.
    Kovra_AIWaypointsContainer& Route(const std::vector<Vec3>& points) const;
    static Object& Wall(Vec3 center, Vec3 size);

    /// Lets go of all other keys.
    static void Hold(std::initializer_list<Key> keys);
    void Drive(std::initializer_list<Key> keys, double seconds);
    /// The seconds that it took, or infinity.
    float Until(const std::function<bool()>& condition, float seconds);
    /// Sets a car rolling straight ahead at `kmh`, in the gear for that.
    static void Launch(Car& car, float kmh);
};

} // namespace ruvo::test
