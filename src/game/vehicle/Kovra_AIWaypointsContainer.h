#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// A route for computer drivers: the objects below this one, in order, and the car that chasers head for.
class Kovra_AIWaypointsContainer final : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    Ref<Object> target;

    /// Collects the waypoints; for a route whose object has never been shown, call it yourself.
    void Initialize() {
        waypoints.clear();
        Owner().Visit([this](Object& object) {
            if (&object != &Owner()) waypoints.emplace_back(object);
        });
    }
    void SetTarget(Object* car) { target = car; }

    void OnCreate() override { Initialize(); }
};

/// On a trigger in which careful computer drivers slow down.
class Kovra_AIBrakeZone final : public Component {
public:
    float targetSpeed = 50; ///< km/h
};

} // namespace ruvo
