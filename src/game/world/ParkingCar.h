#pragma once

#include "engine/core/ObjectList.h"
#include "engine/core/Random.h"

namespace ruvo {

/// Shows about half of the parked cars, drawn anew for every visit.
class ParkingCar final : public Component {
public:
    ObjectList cars;

    void OnStart() override {
        for (Object* car : cars) SetShown(car, Random().Int(0, 100) <= 50);
    }
};

} // namespace ruvo
