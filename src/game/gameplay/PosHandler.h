#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class RacerData;

/// Ranks the cars of a race, and ends it when every opponent has finished.
class PosHandler : public Manager<PosHandler> {
public:
    bool OnRace = false;
    std::vector<Ref<RacerData>> cars; ///< the player first
    float rateTime = 0.05f;           ///< seconds between rankings
    std::vector<Vec3> allPos;         ///< of the checkpoints
    Ref<ui::Text> playerPositionTxt;
    Ref<Object> cameraTransform;

    void Initialize(std::vector<Ref<RacerData>> racers, const ObjectList& route);
    void Stop();
    /// Cars that are level share the worse place.
    int Pos(const RacerData& car) const;
    void ResetPlayerToWay();

    void OnAfterFrame() override;

private:
    void Rank();

    float delayTime_ = 0;
};

} // namespace ruvo
