/*
 * Paints the logo and three loading backdrops. A row of kMoods holds a backdrop's colours and says
 * whether mountains or towers stand behind the town. DrawBackdrop runs the layers from far to
 * near, sky, skyline, road and car, and passes one random stream through the scenery. Because they
 * share the stream, an extra random call in one layer changes the layers that follow. The logo
 * uses neither moods nor chance.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

// The logo and the backdrops of the loading screen.
namespace ruvo::art {
namespace {

// The height of the canvas is 100 units, so at 1920 by 1080 its width is 177.8, rounded up here to
// leave no strip at the right. kRoad is the line on which towers and ridges stand; the sky's
// gradient ends a little above it, at kHorizon.
constexpr float kWidth = 178, kHorizon = 64, kRoad = 69;

struct Mood {
    std::uint32_t zenith, sky, glow, sun, city, paint;
    bool mountains;
};
constexpr Mood kMoods[] = {
    {0x1B1446, 0xB8367E, 0xFFA24A, 0xFFE9A0, 0x1D1238, 0xC8FF2E, false},
    {0x050A22, 0x143A8C, 0x35C8E8, 0xE8F8FF, 0x07122E, 0xFF3B4E, false},
    {0x163A70, 0x2F9BB8, 0xFFD58A, 0xFFFBE0, 0x14304A, 0xFF8A2B, true},
};

void DrawSky(Sketch& s, const Mood& mood, RandomStream& random) {
    constexpr Vec2 kSun{128, 44};
    const Color sun = Color::Hex(mood.sun);
    s.Box(0, 0, kWidth, kRoad)
        .Fill(Ink::Down(0, kHorizon, {Color::Hex(mood.zenith), Color::Hex(mood.sky), Color::Hex(mood.glow)}));
    // The stars stay above y 22, where the sky is darkest. They are collected into one path and
    // filled together, as the clouds are below.
    for (int star = 0; star < 60; ++star)
        s.Circle({random.Float(0, kWidth), random.Float(0, 22)}, random.Float(0.06f, 0.16f));
    s.Fill(kWhite.WithAlpha(0.6f));
    s.Circle(kSun, 40).Fill(Ink::Round(kSun, 40, {sun.WithAlpha(0.6f), sun.WithAlpha(0.18f), sun.WithAlpha(0)}));
    s.Circle(kSun, 15).Fill(Ink::Down(29, 59, {sun, Lerp(sun, Color::Hex(mood.glow), 0.7f)}));
    for (int cloud = 0; cloud < 12; ++cloud)
        s.Box(random.Float(-10, kWidth), random.Float(18, 44), random.Float(14, 36), 1.1f, 0.55f);
    s.Fill(sun.WithAlpha(0.13f));
}

void DrawTowers(Sketch& s, Color color, float tallest, bool lit, RandomStream& random) {
    // The step is at the end of the body because it depends on the tower's width. It adds between
    // -0.6 and 0.9, so neighbours overlap or leave a slit; with a width of at least 4.5 it is
    // always forward.
    for (float x = -2; x < kWidth;) {
        const float width = random.Float(4.5f, 9.5f);
        // The skyline dips in front of the sun.
        const float height = random.Float(0.35f, 1) * tallest * (0.5f + 0.5f * SmoothStep(8, 40, std::abs(x - 124)));
        // Beside the sun heights are halved: a row of at most 42 rises 21 there, up to y 48, while
        // the sun's disc reaches down to 59.
        const float top = kRoad - height;
        s.Box(x, top, width, height).Box(x + width * 0.25f, top - 1.2f, width * 0.5f, 2);
        if (random.Chance(0.25f)) s.Box(x + width / 2, top - 5, 0.3f, 5);
        // The tower has to be filled before the windows are added, or they would join its path and
        // take its colour.
        s.Fill(color);
        // Testing lit in the loop condition skips the windows of the far row without spending any
        // random numbers on them.
        for (float y = top + 1.4f; lit && y < kRoad - 1; y += 1.7f) {
            for (float u = x + 0.8f; u < x + width - 1.2f; u += 1.4f) {
                if (random.Chance(0.3f)) s.Box(u, y, 0.7f, 0.75f);
            }
        }
        s.Fill(Color::Hex(0xFFDF9A, 0.8f));
        x += width + random.Float(-0.6f, 0.9f);
    }
}

void DrawRidge(Sketch& s, Color color, float tallest, RandomStream& random) {
    // Starts left of the canvas and ends right of it so that slopes, not gaps, meet the edges.
    for (float x = -10; x < kWidth + 20; x += random.Float(14, 26)) {
        const float height = random.Float(0.55f, 1) * tallest * (0.55f + 0.45f * SmoothStep(8, 40, std::abs(x - 128)));
        const Vec2 peak{x, kRoad - height};
        s.Polygon({{x - height * 1.3f, kRoad}, peak, {x + height * 1.3f, kRoad}}).Fill(color);
        // A faint white patch on the right flank gives the flat triangle a second face.
        s.Polygon({peak, {x + height * 1.3f, kRoad}, {x + height * 0.2f, kRoad}, {x + 2, kRoad - height / 2}})
            .Fill(kWhite.WithAlpha(0.07f));
    }
}

void DrawRoad(Sketch& s, const Mood& mood, RandomStream& random) {
    const Color glow = Color::Hex(mood.glow), city = Color::Hex(mood.city);
    s.Box(0, kRoad, kWidth, 100 - kRoad)
        .Fill(Ink::Down(kRoad, 100, {Lerp(city, glow, 0.3f), city, Darker(city, 0.7f)}));
    // The posts stay in the path until the rail is added, and one fill paints both.
    for (float x = 1; x < kWidth; x += 6) s.Box(x, kRoad - 2.4f, 0.6f, 2.6f);
    s.Box(0, kRoad - 3, kWidth, 1.1f).Fill(Lerp(city, glow, 0.45f));
    // Each streak needs a fill of its own, since its gradient runs over its own length.
    for (int streak = 0; streak < 26; ++streak) {
        const float x = random.Float(-20, kWidth), length = random.Float(16, 50);
        s.Box(x, random.Float(kRoad + 1, 88), length, 0.3f, 0.15f)
            .Fill(Ink::Along({x, 0}, {x + length, 0}, {glow.WithAlpha(0), glow.WithAlpha(0.4f)}));
    }
}

void DrawBackdrop(Sketch& s, const Mood& mood) {
    // Seeding with a colour of the mood gives each backdrop its own scenery, the same each time it
    // is painted.
    RandomStream random(mood.sky);
    DrawSky(s, mood, random);
    const Color city = Color::Hex(mood.city);
    // Haze: the far layer is 60 percent sky colour, the middle one 30 and the nearest none.
    const Color far = Lerp(city, Color::Hex(mood.sky), 0.6f), middle = Lerp(city, Color::Hex(mood.sky), 0.3f);
    if (mood.mountains) {
        DrawRidge(s, far, 38, random);
        DrawRidge(s, middle, 24, random);
    } else {
        DrawTowers(s, far, 42, false, random);
        DrawTowers(s, middle, 33, true, random);
    }
    // With mountains behind, the near town is kept to 12 units so that the ridges show above it.
    DrawTowers(s, city, mood.mountains ? 12 : 22, true, random);
    DrawRoad(s, mood, random);
    // Centres the car, as 89 is half of 178, and makes its origin the ground at y 77. Shadow, beam
    // and light trail come first so that the car covers their inner ends.
    s.At({89, 77}, 0.72f, 0, [&] {
        const Color beam = Color::Hex(0xEAF8FF), tail = Color::Hex(0xFF2B3D);
        s.Ellipse({0, 0}, {54, 2.2f}).Fill(kBlack.WithAlpha(0.6f));
        s.Path("M 45 -12 L 125 -17 L 125 3 Z")
            .Fill(Ink::Along({45, 0}, {120, 0}, {beam.WithAlpha(0.55f), beam.WithAlpha(0)}));
        s.Box(-125, -17.4f, 78, 1.8f).Fill(Ink::Along({-125, 0}, {-48, 0}, {tail.WithAlpha(0), tail}));
        DrawCarProfile(s, Color::Hex(mood.paint));
    });
}

void DrawLogo(Sketch& s) {
    for (int line = 0; line < 3; ++line) {
        // Each speed line starts 9 units further right than the one above and ends 3.2 earlier:
        // the first spans 10 to 58, the third 28 to 51.6.
        const float y = 27 + 17.0f * line, right = 58 - 3.2f * line, left = 10.0f + 9 * line;
        s.Polygon({{left + 2, y}, {right + 2, y}, {right, y + 11}, {left, y + 11}}).Fill(kLimeAccent);
    }
    s.Text("RUVO", {171, 53}, 74, kBlack.WithAlpha(0.45f));
    s.Text("RUVO", {169, 50}, 74, Ink::Down(22, 78, {kWhite, kWhite, Color::Hex(0xB9C8E6)}));
}

} // namespace

// At three times as wide as high, the canvas is 300 units across, which is why the word can be
// centred near x 170.
ui::Sprite LogoPicture() { return Sketched("logo", 960, 320, DrawLogo); }

std::vector<ui::Sprite> LoadingBackdrops() {
    std::vector<ui::Sprite> all;
    for (const Mood& mood : kMoods) {
        // The number in the key is the count so far, giving "backdrop 0" to "backdrop 2". Holding
        // the mood by reference until the drawing runs works because kMoods lasts as long as the
        // program.
        all.push_back(
            Sketched(Format("backdrop {}", all.size()), 1920, 1080, [&mood](Sketch& s) { DrawBackdrop(s, mood); }));
    }
    return all;
}

} // namespace ruvo::art
