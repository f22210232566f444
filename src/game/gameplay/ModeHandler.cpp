/*
 * Shows and arms mission markers. In a free ride it spreads the random missions over the lower
 * markers through a delayed draw and arms the two fixed markers at once; for a race on a map it
 * hides every marker but one and starts that one directly.
 */
#include "game/gameplay/ModeHandler.h"

#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"

namespace ruvo {

void ModeHandler::Initialize(int modeId) {
    if (GameManager::IsFreeRide()) return InitializeMods();
    if (GameManager::LocalMode()) return;
    DeactiveAllMods();
    ShowMarker(modeId, true);
    ForceStart(modeId);
}

void ModeHandler::InitializeMods() {
    DeactiveAllMods();
    const auto armAll = [this](const std::vector<int>& markers) {
        // The draw takes a second or more, in which a mission may have begun.
        if (GP::MissionRunning()) return;
        for (int kind = 0; kind < Count(markers); ++kind) Arm(markers[kind], kind);
    };
    // An earlier draw that is still running would otherwise arm its own markers on top of the new
    // ones.
    draw_.Stop();
    // The position in the drawn list is the mission kind and the value is the marker: a list that
    // begins 4, 0 puts kind 0 on marker 4 and kind 1 on marker 0.
    draw_ = StartRoutine(CF::GetRandomRangeNumber(armAll, 0, kSecondRaceMarker - 1, kSoccerKind));
    if (CF::GetRandomValue()) Arm(kSecondRaceMarker, kRaceKind);
    Arm(kSoccerMarker, kSoccerKind);
}

void ModeHandler::DeactiveAllMods() {
    for (int id = 0; id < Count(race); ++id) ShowMarker(id, false);
}

void ModeHandler::ForceSet(int id, int modeId) {
    if (GP_Modes* marker = At(race, id)) marker->InitilizeFreeRideMods(modeId);
}

void ModeHandler::ForceStart(int id) {
    if (GP_Modes* marker = At(race, id)) marker->InitializeRace(false);
}

void ModeHandler::ShowMarker(int id, bool shown) {
    if (const GP_Modes* marker = At(race, id)) SetShown(marker->Owner().Parent(), shown);
}

void ModeHandler::OfferWhereTheCarStands() {
    for (GP_Modes* marker : race) {
        if (marker) marker->OfferWhereTheCarStands();
    }
}

void ModeHandler::Arm(int id, int kind) {
    ShowMarker(id, true);
    ForceSet(id, kind);
}

} // namespace ruvo
