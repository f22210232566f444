#pragma once

#include "engine/core/Service.h"

namespace ruvo::platform {

/// Stands in for a phone's permission to read shared storage. A desktop always has it; a test may take it away.
struct StoragePermission {
    bool granted = true;

    static StoragePermission& Get() { return Service<StoragePermission>(); }
    void Request() { granted = true; }
};

} // namespace ruvo::platform
