/*
 * Reads the lighting file and turns its list of hours into the four gradients of a preset, which
 * is handed out as const. Each hour gives one stop to every gradient, in the order of the file;
 * nightSpacular is not read and keeps its default.
 */
#include "game/world/LightingPreset.h"

#include "engine/core/Json.h"

namespace ruvo {
namespace {

struct HourColors {
    float hour = 0;
    Color sun, ambient, rainySun, fog;
    RUVO_FIELDS(hour, sun, ambient, rainySun, fog)
};

struct LightingFile {
    float day = 6, night = 18;
    std::vector<HourColors> hours;
    std::array<WeatherPreset, 4> weather;
    RUVO_FIELDS(day, night, hours, weather)
};

} // namespace

std::shared_ptr<const LightingPreset> LightingPreset::Load() {
    const auto file = LoadAsset<LightingFile>("world/lighting.json");
    auto preset = std::make_shared<LightingPreset>();
    preset->day = file.day;
    preset->night = file.night;
    preset->weather = file.weather;
    for (const HourColors& colors : file.hours) {
        // Gradients run over the fraction of a day, so 6 h becomes 0.25. Readers must divide by
        // kHoursPerDay too.
        const float time = colors.hour / kHoursPerDay;
        preset->AmbientColor.stops.push_back({time, colors.sun});
        preset->DirectionalColor.stops.push_back({time, colors.ambient});
        preset->Rainy_DirectionalColor.stops.push_back({time, colors.rainySun});
        preset->FogColor.stops.push_back({time, colors.fog});
    }
    return preset;
}

} // namespace ruvo
