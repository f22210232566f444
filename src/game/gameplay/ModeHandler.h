#pragma once

#include <vector>

#include "engine/core/Manager.h"

namespace ruvo {

class GP_Modes;

/// Decides which mission markers are live.
class ModeHandler : public Manager<ModeHandler> {
public:
    /// Markers below this take the random missions.
    static constexpr int kSecondRaceMarker = 11, kSoccerMarker = 12;

    std::vector<Ref<GP_Modes>> race; ///< marker k of the first twelve also starts the race on map k

    /// Arms the free ride, or starts the race on map `modeId`.
    void Initialize(int modeId);
    void InitializeMods();
    void DeactiveAllMods();
    /// Arms marker `id` with a `FreeRideKind`.
    void ForceSet(int id, int modeId);
    /// Starts marker `id` without its card.
    void ForceStart(int id);
    /// Opens the card of a marker that the player's car stands in.
    void OfferWhereTheCarStands();

private:
    void ShowMarker(int id, bool shown);
    void Arm(int id, int kind);

    RoutineHandle draw_;
};

} // namespace ruvo
