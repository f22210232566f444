#pragma once

#include "game/Layers.h"

namespace ruvo {

class Kovra_AIWaypointsContainer;
class Kovra_CarControllerV3;
class MeshRenderer;
class NavAgent;
class RacerData;
class SetCarDetails;

/// The computer driver, added to a car when it is spawned. It follows a route or chases, feels for obstacles with six
/// rays, frees itself when stuck, and works the same inputs as the player. The police are such drivers too.
class Kovra_AICarController final : public Component {
public:
    enum Behaviour { FollowWaypoints, ChasePlayer };

    Ref<Kovra_CarControllerV3> carController;
    Ref<RacerData> racerData;
    Ref<SetCarDetails> carDetail;
    Ref<Kovra_AIWaypointsContainer> waypointsContainer;
    bool needToAutomaticWaypoint = false; ///< take the scene's first route
    Behaviour AIType = FollowWaypoints;

    int currentWaypoint = 0;
    int lap = 0;
    int totalWaypointPassed = 0;
    int nextWaypointPassRadius = 40; ///< metres
    float targetDistance = 0;        ///< metres, while chasing

    LayerMask obstacleLayers = 0;
    int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3; ///< metres
    float rayInput = 0;
    bool raycasting = false;
    bool ignoreWaypointNow = false;

    float steerInput = 0, gasInput = 0, brakeInput = 0;
    bool smoothedSteer = false;
    bool limitSpeed = false;
    float maximumSpeed = 100; ///< km/h
    bool randomBrake = false; ///< it heeds brake zones
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0;
    float resetTime = 0; ///< seconds stuck

    float changeStatusTimer = 0;
    int changeStatusGoalTime = 0; ///< seconds between changes of mind in the online free ride

    bool isCop = false;
    bool isCopOnChase = false;
    bool isChase = false;      ///< an opponent of a chase mission
    int copWaypointOffset = 0; ///< metres to the right of the route
    bool isSuperAI = false;

    void InitializeWaypoint(Kovra_AIWaypointsContainer* route);
    void InitializeCurrentPoint(int index) { currentWaypoint = index; }

    /// Puts a police car on patrol.
    void CopsLayer();
    void CopsChaseMode();
    /// Ends a chase whose target has got away.
    void CopsDistance();

    /// Makes the car flicker now and then in the online modes, like a player with a poor connection.
    void SuperAIHandler();
    /// It is flickering and unseen just now.
    bool MeshDeactivate() const;

    void OnAdded() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static constexpr LayerMask kFixedObstacles = LayerBit(Layers::kNavWalls) | LayerBit(Layers::kAssetProbs);

    void ShowPoliceState(const char* icon);
    bool HasRoute();
    Vec3 WaypointPoint() const;
    void Navigation();
    void Pedals(float routeSteer);
    void FollowRoute();
    void FixedRaycasts();
    void FeedInputs();
    void Resetting();
    void ChangeStatus();
    bool MayChangeMind() const;
    Routine Flicker();
    void ShowBody(bool shown);

    Ref<NavAgent> navigator_;
    std::vector<Ref<MeshRenderer>> body_;
    bool underWay_ = false; ///< the navigator has had a destination
};

} // namespace ruvo
