#include "scenes/LastingRoot.h"

#include "engine/core/Object.h"
#include "scenes/backend/ConnectionOverlay.h"

namespace ruvo::scenes {

void BuildLastingRoot() {
    Object& root = Object::Make("Lasting");
    root.KeepAcrossScenes();

    BuildConnectionMonitor(root);
}

} // namespace ruvo::scenes
