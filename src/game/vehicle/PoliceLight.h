#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class LensFlare;

/// The strobe of a police car's roof light: two blue flashes and two red ones in 0.8 s, while its object is shown.
class PoliceLight final : public Component {
public:
    Ref<LensFlare> flare;

    void OnEnable() override { StartRoutine(Strobe()); }

private:
    Routine Strobe();
};

} // namespace ruvo
