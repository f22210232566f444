#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

namespace ruvo {

class Kovra_AICarController;
class Kovra_AIWaypointsContainer;

/// Brings the online ride's computer players, or the offline ride's police, and now and then moves those that are off
/// or far away to lane points ahead of the player.
class AI_CarSpawner final : public Manager<AI_CarSpawner> {
public:
    static constexpr float kPassSeconds = 100;

    bool isStart = false; ///< without it the cars are made but never placed
    float radius = 50;    ///< metres
    float viewAngle = 180;
    LayerMask pointsLayer = 0;
    Ref<Kovra_AIWaypointsContainer> wp; ///< the lane points, in the lane's order
    Ref<Object> origin;                 ///< the player's car
    ObjectList carsList;
    ObjectList trafficPoints; ///< found by the last pass
    std::vector<Ref<Kovra_AICarController>> cars;
    int finalCount = 0; ///< how many were asked for

    /// More with a higher graphics level.
    static int OpponentsCount();
    /// Only in the online ride.
    void InstantiateCars(Object* curCar);
    void InstantiateCopsCars(Object* curCar) { Order(curCar, true); }
    void Initialize(Object* playerCar);
    /// Makes a pass now and then one every `kPassSeconds`, in place of any passes under way.
    void Find();
    void StopFind() { passes_.Stop(); }

private:
    void Order(Object* playerCar, bool police);
    Routine FindPoints();
    void PlaceCars();

    RoutineHandle passes_;
};

} // namespace ruvo
