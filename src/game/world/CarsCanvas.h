#pragma once

#include <string>
#include "engine/core/Component.h"

namespace ruvo {

class Kovra_CarControllerV3;

// PENDING
/// The label that floats over a car.
class CarsCanvas : public Component {
public:
    void Initialize(Object* /*camera*/, Object* /*car*/, bool /*isAi*/, Kovra_CarControllerV3* /*controller*/) {}
    void SetNumber(const std::string& /*number*/) {}
    void SetName(const std::string& /*name*/) {}
    void SetStars(int /*stars*/) {}
};

} // namespace ruvo
