/*
 * Sets up daylight for an hour and paints two panoramas for reflections. `AddSky` turns the hour
 * into the sun's height, and that into one daylight value that drives sunlight, clouds and ambient
 * colour. It writes to the shared `Environment`, so another call replaces the lights and materials
 * set there. Both painters put the horizon at `uv.y` 0.5, with the zenith at 0.
 */
#include "art/sky/Sky.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Noise.h"
#include "engine/render/Texture.h"

namespace ruvo::art {
namespace {

constexpr int kWidth = 256, kHeight = 128;
constexpr float kHazeDistance = 2300;
constexpr Vec3 kMoonAngles{27, 205, 0};

Image PaintCity() {
    constexpr Color kStreet = Color::Hex(0x24252A), kDistance = Color::Hex(0x6A6C74), kSkyline = Color::Hex(0x262C38);
    return Image::Painted(kWidth, kHeight, [=](Vec2 uv) {
        if (uv.y > 0.5f) return Lerp(kDistance, kStreet, SmoothStep(0.5f, 0.6f, uv.y));
        // Roof lines lie between 0.33 and 0.49, so the skyline always rises above the horizon at
        // 0.5.
        const float roofs = 0.49f - 0.16f * SmoothStep(0.35f, 0.9f, TilingNoise({uv.x, 0.3f}, 7, 3, 4));
        const float cloud = SmoothStep(0.54f, 0.66f, TilingNoise(uv, 6, 3, 9)) * SmoothStep(0.02f, 0.2f, uv.y);
        return Lerp(Color{0.6f, 0.6f, 0.61f, cloud * 0.7f}, kSkyline, SmoothStep(roofs - 0.01f, roofs + 0.01f, uv.y));
    });
}

/// 1 between `from` and `to`, with soft edges.
float Band(float value, float from, float to, float edge) {
    // The second step has its edges swapped, so it falls from 1 to 0 around `to`.
    return SmoothStep(from - edge, from + edge, value) * SmoothStep(to + edge, to - edge, value);
}

Image PaintStudio() {
    return Image::Painted(2 * kWidth, 2 * kHeight, [](Vec2 uv) {
        const float turn = (uv.x - 0.5f) * 2 * kPi, height = (0.5f - uv.y) * kPi;
        // Where the line of sight meets a ceiling one unit overhead: 1 unit away when looking 45
        // degrees up. The minimum of 0.01 prevents a division by zero at the horizon and puts
        // everything below it about 100 units out, where no lamp reaches.
        const Vec2 ceiling = Vec2{std::sin(turn), std::cos(turn)} / std::tan(Max(height, 0.01f));
        const float across = std::abs(ceiling.x);
        const float lamps = (Band(across, 0.16f, 0.36f, 0.04f) + Band(across, 0.95f, 1.3f, 0.06f)) *
                            Band(ceiling.y, -1.5f, 1.5f, 0.15f);
        // Four panels round the hall. The shift by half centres one on the seam at `uv.x` 0.
        const float panels = Band(height, 0.1f, 0.24f, 0.025f) * Band(Wrap(uv.x * 4 + 0.5f, 1), 0.16f, 0.84f, 0.05f);
        const Color hall = height < 0 ? Color::Hex(0x24262C)
                                      : Lerp(Color::Hex(0x59647A), Color::Hex(0x262B38), SmoothStep(0, 0.8f, height));
        return Lerp(Lerp(hall, Color::Hex(0xC4D0E4), panels), Color::Hex(0xF2F4F8), lamps);
    });
}

} // namespace

Object& AddSky(float hour) {
    Object& root = Object::Make("Sky");
    // 0 at 6 and 18 o'clock and 1 at noon. At 10 it is 0.87, which already counts as full
    // daylight.
    const float height = std::sin((hour - 6) / 12 * kPi);
    const float daylight = SmoothStep(-0.1f, 0.4f, height);

    Light& sun = root.AddChild("Sun", height > 0).Add<Light>();
    sun.Owner().SetEuler({hour * 15 - 90, 60, 60});
    sun.color = Lerp(Color::Hex(0xFFB070), Color::Hex(0xFFF6E6), daylight);
    sun.intensity = 1.5f * daylight;
    // The condition is the reverse of the sun's, so the two lights never swap at different
    // moments.
    Light& moon = root.AddChild("Moon", height <= 0).Add<Light>();
    moon.Owner().SetEuler(kMoonAngles);
    moon.color = Color::Hex(0x6878A8);
    moon.intensity = 0.5f;
    moon.shadowStrength = 0;

    Environment& environment = Environment::Get();
    environment.sun = sun;
    environment.moon = moon;
    environment.sky = Material::Make(Shading::Sky);
    environment.clouds = Material::Make(Shading::Clouds);
    environment.clouds->SetColor("_CloudColor", kWhite.WithAlpha(Lerp(0.1f, 0.92f, daylight)));
    environment.ambient = Lerp(Color::Hex(0x4A5478), Color::Hex(0xA4B4D0), daylight);
    environment.hazeDistance = kHazeDistance;
    environment.reflection = CityReflection();
    return root;
}

TexturePtr CityReflection() {
    static const TexturePtr kTexture = Texture::Lazy(PaintCity, Texture::Wrap::Mirror);
    return kTexture;
}

TexturePtr StudioReflection() {
    static const TexturePtr kTexture = Texture::Lazy(PaintStudio, Texture::Wrap::Mirror);
    return kTexture;
}

} // namespace ruvo::art
