#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class AudioSource;
class LensFlare;

/// The strobe of a police car's roof light: two blue flashes and two red ones in 0.8 s, while its object is shown. On a
/// police car of the game's own, which shows it while it chases, the siren wails with it.
class PoliceLight final : public Component {
public:
    Ref<LensFlare> flare;
    Ref<AudioSource> siren;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Strobe();
};

} // namespace ruvo
