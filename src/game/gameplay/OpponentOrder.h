#pragma once

#include <functional>

#include "engine/core/ObjectList.h"
#include "game/gameplay/Car_Spec.h"

namespace ruvo {

class Kovra_AIWaypointsContainer;

/// A model that this edition lacks is drawn again after a moment, but not for ever.
inline constexpr float kRedrawSeconds = 0.05f;
inline constexpr int kMostModelDraws = 40;

/// Which computer-driven cars to make.
struct OpponentOrder {
    int count = 0;
    ObjectList points = {}; ///< start points, the player's first; none puts the cars at the spawner
    int difficulty = 0;
    bool isChase = false;
    Ref<Kovra_AIWaypointsContainer> wp = nullptr;
    bool isFreeRide = false;  ///< the cars stay inactive, for their owner to place
    CarSpecPtr car = nullptr; ///< this car in place of a drawn one
    bool isCop = false;
};

/// Receives success and all opponents made since the last reset.
using OpponentsReady = std::function<void(bool, const ObjectList&)>;

} // namespace ruvo
