/*
 * Draws the pictures for the shop and the prize wheel and hands them out as sprites kept by name.
 * Each public function at the end pairs a name, and for detailed pictures a larger pixel size,
 * with one of the drawing functions above it. Those with a parameter put it into the name as well,
 * since Sketched would otherwise return the first variant for all. Drawings work in a 100 unit
 * square, often moved with At so that parts can be laid out round the origin, and paint from back
 * to front.
 */
#include "art/pictures/StorePictures.h"

#include "art/pictures/Motifs.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

constexpr int kLarge = 384, kWheelPixels = 1024;
constexpr Color kSteel = Color::Hex(0x8E9BB4);
constexpr Color kNight = Color::Hex(0x161C30);
constexpr Color kRed = Color::Hex(0xF5423C);
constexpr Vec2 kMiddle{50, 50};

void DrawEmptyChest(Sketch& s) {
    constexpr Color kLine = kWhite.WithAlpha(0.4f);
    constexpr std::string_view kOutline = "M 11 50 C 9 28 17 18 28 18 L 72 18 C 83 18 91 28 89 50 L 85 85 L 15 85 Z";
    // Fill uses the path up, so the outline is added again for the stroke.
    s.Path(kOutline).Fill(kWhite.WithAlpha(0.09f));
    // Outline, seam and lock go into a single stroke, so the translucent line does not grow
    // brighter where they meet.
    s.Path(kOutline)
        .Path("M 11 50 L 40 50 M 60 50 L 89 50 M 40 41 L 60 41 L 60 60 L 50 68 L 40 60 Z")
        .Stroke(kLine, 2.4f);
}

void DrawPass(Sketch& s) {
    constexpr Color kViolet = Color::Hex(0x8A3DF5);
    s.At(kMiddle, 1, -12, [&] {
        Solid(s.Box(-42, -28, 84, 56, 7), kGoldMetal, -28, 28, 2.2f);
        // The rounded box becomes the clip, which trims the square corners of everything painted
        // inside.
        s.Box(-38, -24, 76, 48, 4.5f).Inside([&] {
            s.Box(-38, -24, 76, 48).Fill(Lit(kViolet, -34, 24));
            for (int square = 0; square < 26; ++square) {
                // Squares fill 13 columns of two. The last column ends at -38 + 78 = 40, and the
                // clip cuts it at 38. Column plus row decides the colour: square / 2 is the
                // column, and square is odd or even as its row is.
                s.Box(-38 + 6.0f * (square / 2), 12 + 6.0f * (square % 2), 6, 6)
                    .Fill((square / 2 + square) % 2 ? kWhite : kNight);
            }
        });
        s.Star({-24, -5}, 10, 4.6f).Fill(Lit(kGoldMetal, -16, 6));
        s.Text("PRO", {11, -6}, 22, kWhite);
    });
    s.Sparkle({84, 18}, 9);
}

void DrawNoAds(Sketch& s) {
    Solid(s.Circle(kMiddle, 43), kRed, 6, 94, 2.4f);
    s.Circle(kMiddle, 34).Fill(Lit(Color::Hex(0xE6ECF7), 16, 84));
    s.Text("ADS", {49, 50}, 28, kNight);
    // The bar comes after the text to cross it out. Its ends lie 24 * 1.41 = 34 units from the
    // middle, right at the ring's inner edge, so the round caps merge into the same red.
    s.Path("M 26 26 L 74 74").Stroke(kRed, 7);
}

void DrawFestival(Sketch& s) {
    constexpr Color kGrass = Color::Hex(0x58D046);
    constexpr int kBlades = 15;
    for (int blade = 0; blade < kBlades; ++blade) {
        // From the outside inwards, so that the tall ones stand in front.
        const float side = static_cast<float>((kBlades - blade) / 2) * (blade % 2 ? 1 : -1);
        // The whole-number division gives sides -7, 7, -6, 6 and so on to 0, one blade in the
        // middle and seven pairs. The outermost are scaled to 1.1 - 0.21 = 0.89 and lean 23.8
        // degrees. All stand at y 76, where the pot painted later hides their feet.
        s.At({50 + side * 3, 76}, 1.1f - std::abs(side) * 0.03f, side * 3.4f,
             [&] { Solid(s.Path("M -3 0 Q -5 -36 0 -60 Q 5 -36 3 0 Z"), kGrass, -60, 10, 0.9f); });
    }
    Solid(s.Box(22, 52, 56, 8, 3), kRed, 52, 60, 1.2f);
    // Half a bow, mirrored about the middle; the gold circle that follows covers the joint.
    s.Mirrored(50, [&] { Solid(s.Path("M 50 56 L 35 46 Q 31 56 35 66 Z"), kRed, 44, 68, 1.2f); });
    Solid(s.Circle({50, 56}, 4), kGoldMetal, 52, 60, 1);
    Solid(s.Path("M 12 73 L 88 73 Q 82 92 66 92 L 34 92 Q 18 92 12 73 Z"), Color::Hex(0x27B8D6), 72, 92);
    for (const float x : {32.0f, 50.0f, 68.0f}) s.Star({x, 82}, 4.5f, 2.4f, 8).Fill(kWhite);
    s.Sparkle({86, 18}, 8);
}

void DrawTicketFan(Sketch& s, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the fan on 0: four tickets get -1.5, -0.5, 0.5 and 1.5, and a single one stands
        // upright.
        const float spread = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        // Up to three tickets are 18 degrees apart. More share 60 degrees, so four stand 15 apart
        // and seven about 8.6, which keeps the fan from growing ever wider. The -90 points each
        // ticket's length upwards.
        s.At({50 + spread * 1.5f, 84}, count > 3 ? 0.72f : 0.8f, spread * (count > 3 ? 60.0f / count : 18) - 90, [&] {
            // Moves the ticket out along its own length, so that it turns about a point near its
            // lower end and not about its middle.
            s.At({42, 0}, 1, 0, [&] { DrawTicket(s); });
        });
    }
    if (count > 3) s.Sparkle({80, 18}, 8);
}

void DrawSuspension(Sketch& s) {
    s.At(kMiddle, 1, 32, [&] {
        Solid(s.Box(-3, -38, 6, 50), kSilverMetal, -60, 40, 1.4f);
        Solid(s.Box(-8, 2, 16, 34, 3), kSteel, -10, 40, 1.6f);
        // One pass for each end, an eye at 42 units and a spring plate at 30, with the sign
        // choosing the side.
        for (const float end : {-1.0f, 1.0f}) {
            Solid(s.Circle({0, end * 42}, 8), kSilverMetal, end * 42 - 8, end * 42 + 8, 1.6f);
            s.Circle({0, end * 42}, 3.4f).Fill(kNight);
            Solid(s.Box(-17, end * 30 - 3, 34, 6, 2), kGoldMetal, end * 30 - 3, end * 30 + 3, 1.4f);
        }
        // Five tilted bars from -20 to 20 lie between the plates. Painted last, they pass in front
        // of the rod and cylinder and read as a coil.
        for (int coil = 0; coil < 5; ++coil) {
            s.At({0, -20.0f + 10 * coil}, 1, -12, [&] { Solid(s.Box(-19, -3, 38, 6, 3), kRed, -3, 3, 1.3f); });
        }
    });
}

void DrawPlate(Sketch& s) {
    s.At(kMiddle, 1, -10, [&] {
        Solid(s.Box(-45, -20, 90, 40, 5), Color::Hex(0xE9EEF7), -20, 40, 2.4f);
        s.Box(-42, -17, 14, 34, 3).Fill(Lit(Color::Hex(0x2F6FE0), -30, 17));
        s.Star({-35, -5}, 4.5f, 2).Fill(kGoldMetal);
        // The text is centred at 8 because the blue strip takes the left end: the space from -28
        // to 45 has its middle at 8.5.
        s.Text("RUVO", {8, 0}, 22, kNight, ui::Font::Bold);
    });
}

/// Points right from the origin, 60 units long.
void DrawFlame(Sketch& s, Color hue) {
    constexpr std::string_view kTongue =
        "M 0 -9 C 12 -20 26 -16 44 -19 L 36 -10 L 60 -2 L 38 7 L 46 16 C 26 17 12 20 0 9 Z";
    s.Path(kTongue).Fill(Ink::Along({0, 0}, {60, 0}, {Lighter(hue), hue, Darker(hue, 0.15f)}));
    // The same tongue at 0.58 makes the hot core. Its gradient shrinks with it, so the colours run
    // out at its own tip, about 35 units along.
    s.At({0, 0}, 0.58f, 0, [&] { s.Path(kTongue).Fill(Ink::Along({0, 0}, {60, 0}, {kWhite, Lighter(hue, 0.65f)})); });
}

void DrawFlyKit(Sketch& s) {
    // A turn of 90 degrees aims the flames down, from y 58 to 94. They come first so that the car
    // covers their upper ends.
    for (const float x : {26.0f, 74.0f}) s.At({x, 58}, 0.6f, 90, [&] { DrawFlame(s, Color::Hex(0x2FB4FF)); });
    s.At({50, 57}, 0.94f, 0, [&] { DrawCarProfile(s, kGoldMetal); });
    s.Sparkle({82, 20}, 7);
}

void DrawBackFire(Sketch& s) {
    s.At({42, 56}, 1, -24, [&] {
        // The flame starts at the origin and the pipe reaches to x 2, so painting the pipe
        // afterwards hides the flame's root.
        DrawFlame(s, Color::Hex(0xFF7A1C));
        Solid(s.Box(-38, -7, 16, 14), kSteel, -7, 7, 1.6f);
        Solid(s.Box(-27, -13, 29, 26, 5), kSilverMetal, -13, 13, 1.8f);
        s.Box(-10, -13, 4, 26).Fill(Color::Hex(0x5B6CE0, 0.7f));
    });
}

void DrawCarStage(Sketch& s, Color hue) {
    const Color light = Lighter(hue, 0.55f);
    s.Circle(kMiddle, 50)
        .Fill(Ink::Round(kMiddle, 50, {light.WithAlpha(0.6f), hue.WithAlpha(0.25f), hue.WithAlpha(0)}));
    for (const auto& [x, width] : {std::pair{26.0f, 15.0f}, {45.0f, 6.0f}, {55.0f, 2.5f}}) {
        // Each streak leans right, its top 26 units beyond its foot: the widest runs from 26..41
        // at the bottom to 52..67 at the top. It fades out at both ends.
        s.Polygon({{x + 26, 6}, {x + 26 + width, 6}, {x + width, 72}, {x, 72}})
            .Fill(Ink::Down(6, 72, {light.WithAlpha(0), light.WithAlpha(0.4f), light.WithAlpha(0)}));
    }
}

void DrawWheelFace(Sketch& s, int slices) {
    constexpr std::uint32_t kColors[] = {0x8A3DF5, 0x1E7BEA, 0xF0742A, 0x14A88A, 0xD9338F, 0x3D4FD6};
    // Slice i is centred on i * angle, which puts the first one's middle at the top. With eight
    // slices each spans 45 degrees, the first from -22.5 to 22.5.
    const float angle = 360.0f / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        const Color color = Color::Hex(kColors[i % std::size(kColors)]);
        s.At(kMiddle, 1, angle * static_cast<float>(i), [&] {
            // The move to the centre gives the arc a point to go on from, so cairo adds the first
            // straight side, and Z adds the second.
            s.Path("M 0 0").Arc({0, 0}, 50, -angle / 2, angle / 2).Path("Z");
            s.Fill(Ink::Round({0, 0}, 50, {Darker(color, 0.75f), Darker(color, 0.25f), Lighter(color, 0.1f)}));
        });
    }
    // A second pass, since a slice painted later would cover half of the line on its border. The
    // extra half step turns each line from a slice's middle to its edge.
    for (int i = 0; i < slices; ++i) {
        s.At(kMiddle, 1, angle * (static_cast<float>(i) + 0.5f),
             [&] { s.Path("M 0 0 L 0 -50").Stroke(Lighter(kGoldMetal), 0.45f); });
    }
}

void DrawWheelRim(Sketch& s) {
    constexpr int kBulbs = 24;
    constexpr float kRadius = 47;
    s.Circle(kMiddle, kRadius).Stroke(Lit(kGoldMetal, 0, 100), 5.6f);
    // The gold band covers radii 44.2 to 49.8 and this one 45.2 to 48.8, which leaves a gold edge
    // 1 unit wide on both sides.
    s.Circle(kMiddle, kRadius).Stroke(kNight, 3.6f);
    // Bulbs stand 15 degrees apart in alternating colours. Their number must stay even, or two
    // alike would meet at the top.
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        s.At(kMiddle, 1, 360.0f * bulb / kBulbs, [&] {
            s.Circle({0, -kRadius}, 2.4f).Fill(Ink::Round({0, -kRadius}, 2.4f, {kGoldMetal, kGoldMetal.WithAlpha(0)}));
            s.Circle({0, -kRadius}, 1).Fill(bulb % 2 ? kWhite : Lighter(kGoldMetal));
        });
    }
    Solid(s.Circle(kMiddle, 9), kGoldMetal, 41, 59, 0.6f);
    s.Circle(kMiddle, 7).Fill(kNight);
    s.Star({50, 50.3f}, 5.4f, 2.5f).Fill(Lit(kLimeAccent, 44, 56));
}

void DrawWheelPointer(Sketch& s) {
    Solid(s.Path("M 50 94 L 20 40 C 8 -4 92 -4 80 40 Z"), kLimeAccent, 0, 94, 4);
    s.Circle({50, 32}, 11).Fill(kNight);
}

} // namespace

ui::Sprite EmptyChestPicture() { return Sketched("empty chest", DrawEmptyChest); }
ui::Sprite PassPicture() { return Sketched("pass", kLarge, kLarge, DrawPass); }
ui::Sprite NoAdsPicture() { return Sketched("no ads", DrawNoAds); }
ui::Sprite FestivalPicture() { return Sketched("festival", kLarge, kLarge, DrawFestival); }
ui::Sprite TicketFanPicture(int count) {
    // Clamped before naming, so at most seven fans are kept.
    count = Clamp(count, 1, 7);
    return Sketched(Format("ticket fan {}", count), kLarge, kLarge, [count](Sketch& s) { DrawTicketFan(s, count); });
}

ui::Sprite SuspensionPicture() { return Sketched("suspension", DrawSuspension); }
ui::Sprite PlatePicture() { return Sketched("plate", DrawPlate); }
ui::Sprite FlyKitPicture() { return Sketched("fly kit", DrawFlyKit); }
ui::Sprite BackFirePicture() { return Sketched("back-fire", DrawBackFire); }

ui::Sprite HaloPicture() {
    return Sketched("halo", [](Sketch& s) {
        s.Circle(kMiddle, 50)
            .Fill(Ink::Round(kMiddle, 50,
                             {kWhite, kWhite.WithAlpha(0.75f), kWhite.WithAlpha(0.25f), kWhite.WithAlpha(0)}));
    });
}

ui::Sprite CarStagePicture(Color hue) {
    // Alpha is left out of the name because DrawCarStage sets its own alpha on every colour it
    // paints. Each new hue adds a sprite that stays in the store.
    return Sketched(Format("car stage {} {} {}", hue.r, hue.g, hue.b), [hue](Sketch& s) { DrawCarStage(s, hue); });
}

ui::Sprite WheelFacePicture(int slices) {
    return Sketched(Format("wheel face {}", slices), kWheelPixels, kWheelPixels,
                    [slices](Sketch& s) { DrawWheelFace(s, slices); });
}
// Same pixel size and middle as the face, so the two line up when laid over each other.
ui::Sprite WheelRimPicture() { return Sketched("wheel rim", kWheelPixels, kWheelPixels, DrawWheelRim); }
ui::Sprite WheelPointerPicture() { return Sketched("wheel pointer", DrawWheelPointer); }

} // namespace ruvo::art
