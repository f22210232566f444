#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// Keeps the free ride's computer players or police around the player.
class AI_CarSpawner : public Manager<AI_CarSpawner> {
public:
    void InstantiateCars(Object* /*curCar*/) {}
    void InstantiateCopsCars(Object* /*curCar*/) {}
    void StopFind() {}
};

} // namespace ruvo
