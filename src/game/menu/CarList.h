#pragma once

#include <vector>

#include "engine/core/Manager.h"

namespace ruvo {

class SetCarDetails;

// PENDING
class CarList : public Manager<CarList> {
public:
    int curBtn = 0;
    std::vector<Ref<SetCarDetails>> carDetails;

    void InitializeIraniCars() {}
    void CleanUpList() {}
    void IniteStars() {}
    void ToCurrentCar() {}
    void SynceWithPayment(int) {}
};

} // namespace ruvo
