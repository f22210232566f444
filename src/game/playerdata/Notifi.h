#pragma once

#include "engine/core/Component.h"

namespace ruvo {

/// Schedules a reminder for each free reward that is counting down when the player leaves, and withdraws them all when
/// the player returns.
class Notifi : public Component {
public:
    void OnPause(bool paused) override { Temp(paused); }
    void OnQuit() override { Temp(true); }

    static void Temp(bool isPause);
};

} // namespace ruvo
