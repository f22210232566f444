#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// Whether the player is in a tunnel, where sound echoes, no rain falls, the headlights come on and the road is dry.
class TunnleHandler : public Manager<TunnleHandler> {
public:
    bool onTunnle = false;

    void Do(bool t);
};

/// The volume of one tunnel; put it beside a trigger collider.
class Tunnle : public Component {
public:
    bool onEnter = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Says "inside" again for a second, in case the car leaves a neighbouring volume meanwhile.
    Routine OnEnterStuff();
};

} // namespace ruvo
