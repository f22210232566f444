#pragma once

#include "engine/core/ObjectList.h"
#include "engine/render/Handles.h"

namespace ruvo {
class LightingHandler;
}

namespace ruvo::scenes {

/// What the time of day and the weather act on in the world.
struct WeatheredWorld {
    std::vector<MaterialPtr> roads; ///< the last is paving
    std::vector<MaterialPtr> windows;
    Ref<Object> nightLamps;
    MaterialPtr carPaint;
};

/// The sun, moon, sky, clouds and rain of the driving scene, with the `LightingHandler` and the `TunnleHandler`.
LightingHandler& BuildSky(const WeatheredWorld& world);

/// The pause menu's rows for the time of day, the weather and their two switches; they fill `parent`, which should be
/// about 760 x 420. Call it after `BuildSky`.
void BuildWeatherControls(Object& parent);

} // namespace ruvo::scenes
