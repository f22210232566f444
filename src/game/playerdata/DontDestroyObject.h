#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace ruvo {

/// Keeps its object across scene loads. Only the run's first is kept; any later object that carries one is removed.
class DontDestroyObject : public Component {
public:
    void OnAdded() override {
        std::exchange(Service<Claim>().created, true) ? Owner().Destroy() : Owner().KeepAcrossScenes();
    }

private:
    struct Claim {
        bool created = false;
    };
};

} // namespace ruvo
