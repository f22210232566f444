/*
 * Works out the sky's colours from the scene's sun, moon, clouds and sky material. The sun's
 * height blends two neighbouring palettes, cloud cover pulls the result toward grey, exposure and
 * cloud colour scale it, and a flash pales it last. Without a sky material the fog colour fills
 * zenith and horizon, and the other fields keep their defaults.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace ruvo {
namespace {

/// The clear sky for one height of the sun, given as the sine of its angle.
struct Palette {
    float sunHeight;
    Color zenith, horizon, glow, cloudLit, cloudShade;
};

constexpr Palette Row(float height, unsigned zenith, unsigned horizon, unsigned glow, unsigned lit, unsigned shade) {
    return {height, Color::Hex(zenith), Color::Hex(horizon), Color::Hex(glow), Color::Hex(lit), Color::Hex(shade)};
}

// Must stay in rising order of sun height, since PaletteAt walks up from the first row.
constexpr Palette kPalettes[] = {
    Row(-0.36f, 0x060B1E, 0x1C2748, 0x000000, 0x7C88B0, 0x39405C),
    Row(-0.14f, 0x101A42, 0x3E3C6C, 0x44180A, 0x9C7C9C, 0x3C3C60),
    Row(0.00f, 0x2A3E82, 0xA8789A, 0x702C00, 0xFF9C78, 0x6C5684),
    Row(0.16f, 0x3862B0, 0xD8A898, 0x482400, 0xFFD0A0, 0x9888A8),
    Row(0.38f, 0x3474D0, 0xC4D0DC, 0x381C04, 0xFFF4E4, 0xA8B4D0),
    Row(0.65f, 0x2C74DC, 0xB8D8F4, 0x201408, 0xFFFFFF, 0xB0C4E0),
};

constexpr float kClearAir = 0.78f;

Palette PaletteAt(float height) {
    // Height 0.27 stops at the rows 0.16 and 0.38 with t = 0.5. The `low + 2` test keeps `high`
    // inside the table.
    const Palette* low = kPalettes;
    while (low + 2 < std::end(kPalettes) && height > low[1].sunHeight) ++low;
    const Palette* high = low + 1;
    const float t = InverseLerp(low->sunHeight, high->sunHeight, height);
    const auto mix = [&](Color Palette::*field) { return Lerp(low->*field, high->*field, t); };
    return {height,
            mix(&Palette::zenith),
            mix(&Palette::horizon),
            mix(&Palette::glow),
            mix(&Palette::cloudLit),
            mix(&Palette::cloudShade)};
}

Color Overcast(Color clear, float brightness, float amount) {
    constexpr Color kSlate{0.93f, 1, 1.1f, 1};
    // The weights add up to 1, so white keeps a grey of 1.
    const float grey = 0.3f * clear.r + 0.55f * clear.g + 0.15f * clear.b;
    return Lerp(clear, kSlate.Scaled(grey * brightness), amount);
}

Color Flashed(Color color, float flash) { return Lerp(color, Color::Hex(0xD8DCFF), flash * 0.17f).WithAlpha(color.a); }

} // namespace

Atmosphere Atmosphere::Of(const Environment& environment) {
    Atmosphere air{.zenith = environment.fogColor, .horizon = environment.fogColor};
    if (!environment.sky) return air;
    const Material& sky = *environment.sky;
    // A light shines along its forward axis, so the way to it is the opposite. With no sun, toSun
    // stays straight up, which gives full day.
    if (environment.sun) air.toSun = -environment.sun->Owner().Forward();
    if (environment.moon) air.toMoon = -environment.moon->Owner().Forward();
    const Color cloud = environment.clouds ? environment.clouds->GetColor("_CloudColor") : kClear;
    air.cloudCover = environment.clouds ? environment.clouds->GetFloat("_Density") : 0;

    // Thick evening air reddens a sun that is still fairly high.
    const float thickness = Max(sky.GetFloat("_AtmosphereThickness") - kClearAir, 0.0f);
    // A thickness of 1 turns a sine of 0.39 into 0.3. Below the horizon the division would raise
    // the sun, so it is left out there.
    const Palette clear = PaletteAt(air.toSun.y > 0 ? air.toSun.y / (1 + 0.3f * thickness) : air.toSun.y);
    // The edges run downward: 0 at a sine of 0.02, a half at -0.1 and 1 at -0.22.
    air.night = SmoothStep(0.02f, -0.22f, air.toSun.y);
    const float overcast = SmoothStep(0.6f, 1, air.cloudCover);
    // At night the cover glows with the lights below it, instead of turning grey.
    const float greying = overcast * (1 - 0.6f * air.night);
    // Without clouds `cloud` is kClear, but greying is then 0, so only the exposure counts.
    const float gloom = Lerp(1, cloud.g, greying) * sky.GetFloat("_Exposure");

    air.daylight = gloom;
    air.clearness = 1 - overcast;
    air.sunRadius = sky.GetFloat("_SunSize") * 0.55f;
    air.zenith = Flashed(Overcast(clear.zenith, 1.5f, greying * 0.9f).Scaled(gloom), environment.flash);
    // The horizon darkens less than the zenith: a gloom of 0.4 becomes 0.61 here.
    air.horizon = Flashed(Overcast(clear.horizon, 1, greying * 0.8f).Scaled(Lerp(gloom, 1, 0.35f)), environment.flash);
    air.sunGlow = clear.glow.Scaled(1 - 0.8f * overcast);
    air.cloudLit = Flashed(Overcast(clear.cloudLit, 0.95f, greying * 0.7f) * cloud, environment.flash * 1.4f);
    air.cloudShade = Flashed(Overcast(clear.cloudShade, 0.9f, greying * 0.7f) * cloud, environment.flash * 0.5f);
    return air;
}

} // namespace ruvo
