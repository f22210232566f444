#pragma once

#include "engine/core/Component.h"

namespace ruvo {

class FakeCar;
class TrafficCar_Crashed;

/// Wrecks a traffic or parked car at its sixth hit.
class TrafficCar_Health : public Component {
public:
    Ref<FakeCar> fake; ///< its driver, if it has one
    Ref<TrafficCar_Crashed> car;
    int points = 100; ///< for the explosion mission
    bool isParkingCar = true;
    int health = 12;

    void OnEnable() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    void Wreck();

    /// The last thing that stopped touching it, and when, in game time: a hit car stands loose, and a car pushing it
    /// loses touch for a moment now and then without striking it again.
    const Collider* lastTouch_ = nullptr;
    double touchEnded_ = -1e9;
};

} // namespace ruvo
