#pragma once

#include <span>

#include "game/gameplay/OpponentOrder.h"
#include "game/gameplay/RaceData.h"

namespace ruvo {

class MiniMap_Icons;
class RaceObstacle;
class SpriteRenderer;

/// What a free-ride marker can be armed with. Races and speed missions come twice.
enum FreeRideKind {
    kRaceKind,
    kFreightKind,
    kSecondRaceKind,
    kSpeedKind,
    kNoDamageKind,
    kSecondSpeedKind,
    kSurvivalKind,
    kExplosionKind,
    kParkKind,
    kDriftKind,
    kSoccerKind
};

/// A mission marker: a trigger zone with a floating icon, its mission record and its track objects.
class GP_Modes : public Component {
public:
    /// How far the target of a speed mission may lie from that of the car's class, km/h.
    static constexpr int kSpeedSpread = 5;

    RaceData data;
    Ref<MiniMap_Icons> icon;
    Ref<SpriteRenderer> missionIcon;
    std::vector<Ref<RaceObstacle>> waypoints, Barrels, speeds; ///< jumps, barrels and speed pads

    /// Opens the card, or starts the race that the game state describes.
    void InitializeRace(bool needPanel);
    /// Starts the record as it stands.
    void ForceInitialize();
    /// Arms the marker with a `FreeRideKind`, under a random time, weather and traffic.
    void InitilizeFreeRideMods(int id);
    void InitilizeFreeRideMods_Race();
    void InitilizeFreeRideMods_Freight();
    void InitilizeFreeRideMods_Speed();
    void InitilizeFreeRideMods_NoDamage();
    void InitilizeFreeRideMods_Survival();
    void InitilizeFreeRideMods_Explosion();
    void InitilizeFreeRideMods_Park();
    void InitilizeFreeRideMods_Drift();
    void InitilizeFreeRideMods_Soccer();
    void SetMiniMapIcon(int id);
    /// A better class of car earns more.
    static int ScaledByCarClass(int coins);

    // The set-up of each kind of mission
    void Race();
    void Freight();
    void MultyPoints();
    void Speed();
    void NoDamage();
    void MultySpeed();
    void Survival();
    void Explosion();
    void Soccer();
    void Park();
    void Drift();

    /// Fails the rule of the record's type.
    void ForceFailed();
    /// After the mission.
    void ResetData();
    void CPs(bool shown);
    void ActiveObstucle();
    void DeactiveObstacle();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { carInside_ = false; }

    /// Opens the card now if the player's car stands in the marker, as it may when a result closes over it.
    void OfferWhereTheCarStands();

private:
    void TakeRaceSetUp();
    /// Makes it a mission of that type, paid from its row of `rewards`.
    void Offer(GP_Type type, std::span<const int> rewards);
    void SpawnChasers(Object* target, std::function<void()> begin);
    OpponentOrder Order() const;
    /// Swaps the marker for its mission's checkpoints.
    void Open();
    bool carInside_ = false; ///< the player's car is in the trigger
};

} // namespace ruvo
