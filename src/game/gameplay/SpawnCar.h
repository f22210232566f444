#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Template.h"
#include "game/gameplay/OpponentOrder.h"

namespace ruvo {

class Animator;
class FlyJoystick;
class Fly_Controller;
class Kovra_AICarController;
class Kovra_Camera;
class Kovra_CarControllerV3;
class Kovra_DashboardInputs;
class Kovra_MobileButtons;
class LightsHandler;
class Material;
class RacerData;
class SetCarDetails;
class SoccerBall;
class Texture;
struct CNM_MSG;

/// The driving scene's car factory, and the place for whatever is done to all cars at once.
class SpawnCar : public Manager<SpawnCar> {
public:
    /// The nitro in a pick-up.
    static constexpr float kPickUp = 35;

    /// Lets opponents of one model look different.
    struct SlotMaterials {
        std::shared_ptr<Material> body, ring, brake, spoiler, windows;
    };

    Ref<Kovra_Camera> cam;
    Ref<Kovra_MobileButtons> mobileUi;
    Ref<Kovra_DashboardInputs> inputs;
    Ref<SoccerBall> ball;
    std::vector<Template> cars;             ///< by model
    std::function<bool(int model)> canPlay; ///< this edition has the model
    ObjectList points;                      ///< where the player's car may start
    std::vector<SlotMaterials> slots;       ///< by opponent
    std::function<std::shared_ptr<Texture>(int model)> AO;
    std::function<std::shared_ptr<Texture>(int item)> patterns, decals;
    Ref<Object> minimapIcon, jumpIcon; ///< shown outside missions
    Ref<Animator> nosAnim;
    Ref<Object> resetButton, flyButton;
    Ref<Object> flypanels, normal_controllPanel;
    Ref<FlyJoystick> fly_joystick;

    // The player's car
    Ref<Object> currentCar;
    Ref<Kovra_CarControllerV3> controller;
    Ref<SetCarDetails> carDetail;
    Ref<LightsHandler> carLight;
    Ref<Fly_Controller> flyController;
    bool currentLight = false;
    bool onFly = false;

    // Everyone else
    ObjectList opponents;
    std::vector<Ref<RacerData>> racers; ///< the player first
    std::vector<Ref<Kovra_CarControllerV3>> opponentsController;
    ObjectList racePoints; ///< the start points of the last order
    Ref<Kovra_AIWaypointsContainer> currentWP;
    bool lastFriction = false;

    /// The player's car; null before it exists and outside the driving scene.
    static Kovra_CarControllerV3* PlayerController() { return ins() ? ins()->controller.Get() : nullptr; }

    void Spawn(int carId, int pointId);
    void SpawnOpponents(OpponentsReady ready, OpponentOrder order);
    /// The online ride's computer players, or the offline ride's police.
    void BringFreeRiders();
    /// Destroys them all.
    void ResetOpponents();

    std::vector<Ref<RacerData>> GetRacers() const { return racers; }
    const std::vector<Ref<RacerData>>& GetRacers_List() const { return racers; }
    RacerData* GetPlayerData() const { return At(racers, 0); }
    int GetPlayerPosition() const;
    const Template* Car(int id) const { return InRange(cars, id) ? &cars[id] : nullptr; }

    // Local-network play

    /// Makes a player's car at the first spawn point, to be switched on by the caller; null for an unknown model.
    Object* NET_Spawn(int carId);
    /// Turns this machine's networked car into the player's car, and starts the scene.
    void NET_Stuff(Object& car, const CNM_MSG& msg);
    /// Dresses another machine's car.
    void NET_Stuff_Client(Object& car, const CNM_MSG& msg);
    bool IsLocal() const;

    // All cars

    void AllCarsVolume(float volume);
    void MuteAllCars(bool mute);
    void SetFrictions(bool wet);
    void ResetAllCarsPositions();
    bool IsCopsOnChase() const;
    void SpeedForceHelper(const Object* opponent);
    void AddNosHelper(const Object* opponent);

    // The player's car and its buttons

    void TurnLight() { TurnLight(!currentLight); }
    void TurnLight(bool on);
    void NOSAnim();
    void SetFlyButton(bool shown);
    void ResetButton(bool shown);
    void SetMiniMapIcon(bool shown);
    /// The fly button.
    void ChangeController();
    void ForceFlyToCar();
    void SetFlyUpDistance(float distance);
    bool OnFly() const { return onFly; }
    /// Hands the player's car to a computer driver, or takes it back.
    void AutoPilet();

private:
    void AdoptPlayerCar(Object& car);
    void DressPlayerCar();
    void ActivatePlayerCar(int stars);
    void TieLabel(Object& car, bool isAi) const;
    void StartWorldAroundPlayer();
    void DressFromMessage(Object& car, const CNM_MSG& msg);
    void MoveToPoint(Object& car, int pointId) const;
    void SetFlying(bool flying);

    Routine IsActiveCar(OpponentsReady ready, OpponentOrder order);
    void MakeOpponent(int index, const CarSpecPtr& spec, const OpponentOrder& order);
    void DressOpponent(SetCarDetails& look, int index, const CarSpecPtr& spec) const;
    void ResetRacers();
    std::vector<Kovra_CarControllerV3*> AllControllers() const;
    Kovra_CarControllerV3* FindOpponent(const Object* car) const;

    Ref<Kovra_AICarController> autoAI_;
    bool flyAchived_ = false;
};

} // namespace ruvo
