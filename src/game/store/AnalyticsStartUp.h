#pragma once

#include "engine/core/Component.h"

namespace ruvo {

/// Switches usage analytics and crash reporting on, if the device has what they need.
class FireBaseCrash : public Component {
public:
    void OnStart() override;
};

/// Holds the place of the crash-reporting service's set-up, which needs no step of its own.
class FirebaseInite : public Component {};

/// Starts the analytics session.
class GameAnalyticActive : public Component {
public:
    void OnStart() override;
};

} // namespace ruvo
