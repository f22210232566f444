/*
 * Makes one root object, marks it with DontDestroyObject, and hands it to five builders in turn:
 * player services, game state, back end, store and screens.
 */
#include "scenes/LastingRoot.h"

#include "game/playerdata/DontDestroyObject.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/common/CommonServices.h"
#include "scenes/common/GameState.h"
#include "scenes/common/LastingScreens.h"
#include "scenes/store/StoreServices.h"

namespace ruvo::scenes {

void BuildLastingRoot() {
    Object& root = Object::Make("Lasting");
    root.Add<DontDestroyObject>();

    BuildPlayerServices(root); // first: it keeps the list of the lasting texts
    BuildGameState(root);
    BuildBackendServices(root);
    BuildStoreServices(root);
    BuildLastingScreens(root);
}

} // namespace ruvo::scenes
