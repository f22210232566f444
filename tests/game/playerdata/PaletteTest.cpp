/*
 * Measures how different the paints look by converting each colour to L*a*b*, where distance
 * roughly follows perception, and comparing each pair.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/playerdata/GameData.h"

namespace ruvo {
namespace {

/// CIE L*a*b* of a colour given in sRGB.
Vec3 Lab(Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    // The straight part near zero keeps black finite: f(0) is 16 / 116, which makes the lightness
    // below 116 * 16 / 116 - 16 = 0.
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

TEST(Palette, TheFortyPaintsCanBeToldApartAtAGlance) {
    constexpr float kAtAGlance = 15; // a difference of 2 is barely seen side by side
    const GameData content = GameData::Load();
    ASSERT_GE(content.color.size(), 40u);
    ASSERT_EQ(content.color_HDR.size(), content.color.size());
    for (std::size_t i = 0; i < content.color.size(); ++i) {
        // Starting at i + 1 skips a colour's comparison with itself, whose distance of 0 would
        // fail; 40 paints make 780 pairs.
        for (std::size_t j = i + 1; j < content.color.size(); ++j) {
            EXPECT_GT(Distance(Lab(content.color[i]), Lab(content.color[j])), kAtAGlance) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace ruvo
