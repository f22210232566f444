#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Template.h"

namespace ruvo {

class FakeCar;

/// Keeps a pool of traffic cars, and moves those that are off or far away to lane points ahead of the player.
class Traffic_CarSpawner final : public Manager<Traffic_CarSpawner> {
public:
    static constexpr float kPassSeconds = 12;

    bool isStart = false; ///< the scene has traffic
    float radius = 50;    ///< metres
    float viewAngle = 180;
    int min = 10, max = 40; ///< of the pool's size
    std::vector<Template> carsPrefab;
    LayerMask pointsLayer = 0;
    Ref<Object> origin; ///< the player's car
    ObjectList carsList;
    ObjectList trafficPoints; ///< found by the last pass
    std::vector<Ref<FakeCar>> cars;

    void Initialize(Object* playerCar);
    /// Makes a pass now and then one every `kPassSeconds`, in place of any passes under way.
    void Find();
    void StopFind();
    bool IsFinding() const { return passes_.Running(); }
    void DeactiveCars();
    /// Brings the traffic back after a countdown. The pool keeps its size whatever the amount.
    void SetMinMaxTraffic(int amount);

    void OnCreate() override;

private:
    Routine FindPoints();
    void PlaceCars();

    RoutineHandle passes_;
};

} // namespace ruvo
