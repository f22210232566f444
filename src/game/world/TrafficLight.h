#pragma once

#include "game/world/FakeCar.h"

namespace ruvo {

class Kovra_CarControllerV3;

/// On a trigger across a lane: shows red, green and amber in turn, and holds traffic and patrolling police that drive
/// in while it is not green.
class TrafficLight final : public Component {
public:
    enum Phase { kRed, kGreen, kAmber };

    ObjectList lights; ///< red, amber and green of one head, then of the other
    FakeCarStatus status = FakeCarStatus::move;
    int startTime = 0;  ///< seconds of red, and of green
    int startDelay = 0; ///< seconds before the first red
    std::vector<Ref<FakeCar>> carsList;
    std::vector<Ref<Kovra_CarControllerV3>> cops_carsList;
    int lastStatus = -1; ///< the phase that the cars were last told of

    Routine Do(int time);
    void SendCommandsToCars(int phase);
    void RemoveCar(const FakeCar* car);
    void RemoveCopsCar(const Kovra_CarControllerV3* car);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Show(Phase phase);
};

} // namespace ruvo
