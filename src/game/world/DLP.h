#pragma once

#include "engine/core/ObjectList.h"
#include "engine/render/Handles.h"
#include "game/world/Weather.h"

namespace ruvo {

/// The dynamic lighting preset: switches a scene's lamps, windows and roads for night and rain, on changes only.
class DLP : public Component {
public:
    ObjectList lenz; ///< shown at night
    std::vector<MaterialPtr> glass;
    std::vector<MaterialPtr> road;
    TexturePtr sunnyNormal, rainyNormal;
    MaterialPtr skyMaterial;
    Ref<Object> rain;
    bool isNight = false;
    Weather weather = Weather::sunny;

    /// `con`: it is night.
    void Active(bool con);
    void WeatherHandler(Weather w);
    void RainyStuff();
    void Emission(float e);
    /// The air's thickness, and the sky's exposure at night.
    void Attmosphere(float a, float e);

private:
    void SetRoads(const TexturePtr& bumps, float gloss);
};

} // namespace ruvo
