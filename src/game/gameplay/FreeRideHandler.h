#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"
#include "game/gameplay/GameModeType.h"

namespace ruvo {

/// The menu's free-ride panel: where to start, with or without police, and the three ways to ride.
class FreeRideHandler : public Manager<FreeRideHandler> {
public:
    Ref<Object> disconnectPanel; ///< covers the online button while offline
    Ref<ui::Text> roomTxt, playertxt;
    ObjectList tabObjects; ///< the highlight of each spawn point's tab
    Ref<ui::Toggle> isCop;
    int tab_id = -1;

    void ChangeSpawnPosition(int id);
    /// Flips the police option.
    void IsCop();
    void DisconnectPanel(bool connected);
    /// `mapId` is the scene to load.
    void FreeRideOffline(int mapId);
    void FreeRideOnline(int mapId);
    void FreeRideLocal(int mapId);

    void OnCreate() override;
    void OnStart() override;

private:
    void SetCop(bool on);
    void ShowRoom(bool online);
    static void StartRide(GameModeType mode, int mapId);

    int roomTextCount_ = 2; ///< reports since the texts changed
};

} // namespace ruvo
