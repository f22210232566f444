/*
 * Paints patterns and emblems as vector sketches and keeps just their coverage as a mask;
 * camouflage is the exception, computed per pixel from noise. An id picks a drawing by its place
 * in a table, so reordering a table changes what the ids mean. PaintDecal builds on PaintEmblem:
 * it squeezes the square emblem and pastes it where the door lies in the picture of the whole
 * side.
 */
#include "art/cars/Liveries.h"

#include "art/cars/CarCatalog.h"
#include "art/pictures/Sketch.h"
#include "engine/core/Random.h"
#include "engine/render/Noise.h"

// A sketch is 200 units from nose to tail. The top is y = 0..42 and the flank 42..100; the doors are about x = 75..125.
namespace ruvo::art::cars {
namespace {

// With a sketch of 200 by 100 units this gives 5.12 pixels to a unit in both directions.
constexpr int kWidth = 1024, kHeight = 512;

Image MaskOf(const std::function<void(Sketch&)>& draw, int width = kWidth, int height = kHeight) {
    Sketch sketch(width, height);
    draw(sketch);
    const ui::Bitmap bitmap = sketch.Pixels();
    Image mask(width, height, kWhite);
    // The sketch's colour is dropped and the mask stays white throughout, so half-covered edge
    // pixels bring in no dark fringe. The index relies on the bitmap having the mask's size, with
    // four bytes to a pixel.
    for (size_t i = 0; i < mask.pixels.size(); ++i) mask.pixels[i].a = bitmap.rgba[i * 4 + 3];
    return mask;
}

// The picture holds one side of the car, so the band from 2 to 11 and its thin companion return on
// the other side, with 4 units bare between the bands.
void TwinStripes(Sketch& s) { s.Box(0, 2, 200, 9).Box(0, 12.2f, 200, 1).Fill(kWhite); }

void SideStripe(Sketch& s) {
    // The first box touches the centre line, so the bands of both sides join into one stripe 12
    // units wide.
    s.Box(0, 0, 200, 6).Polygon({{28, 56}, {184, 52}, {184, 60}, {28, 58}}).Box(50, 84, 100, 3).Fill(kWhite);
}

void TwoTone(Sketch& s) {
    s.Path("M 0 0 L 200 0 L 200 66 L 150 66 Q 120 66 104 54 L 14 50 L 14 30 L 0 30 Z").Fill(kWhite);
}

void Slashes(Sketch& s) {
    s.Polygon({{150, 0}, {200, 0}, {200, 100}, {112, 100}, {140, 42}});
    for (int i = 1; i <= 4; ++i) {
        // Each strip steps 9 units further forward and gets thinner, from 5.5 wide for the first
        // to 1 for the fourth, so the solid tail breaks up towards the nose.
        const float back = 9.0f * i, wide = 7 - 1.5f * i;
        s.Polygon({{150 - back, 0},
                   {150 - back + wide, 0},
                   {140 - back + wide, 42},
                   {112 - back + wide, 100},
                   {112 - back, 100},
                   {140 - back, 42}});
    }
    s.Fill(kWhite);
}

void Chequers(Sketch& s) {
    for (int column = 0; column < 26; ++column) {
        // Squares grow from a fifth of a cell at column 0 to full size from column 11 on.
        const float grown = Clamp01(0.2f + column / 13.0f);
        // Starting at the column's parity leaves out alternate cells, which makes the chequer.
        for (int row = column % 2; row < 12; row += 2)
            s.Box(76 + column * 4.8f, row * 8.4f + 4.2f * (1 - grown), 4.8f * grown, 8.4f * grown);
    }
    s.Fill(kWhite);
}

void Honeycomb(Sketch& s) {
    for (int column = 0; column < 36; ++column) {
        for (int row = 0; row < 10; ++row) {
            // Odd columns sit half a row lower so that the hexagons interlock.
            const Vec2 at{column * 5.8f, row * 11 + (column % 2) * 5.5f};
            // The size grows with the column and a little with the row: in row 4 it is 0 up to
            // column 8 and full from column 30. At 0 the six corners fall on one point and nothing
            // shows.
            const Vec2 r = Vec2{3.5f, 5} * Clamp01((column - 8) / 22.0f + (row - 4) * 0.03f);
            s.Polygon({at + Vec2{r.x, 0}, at + Vec2{r.x / 2, r.y}, at + Vec2{-r.x / 2, r.y}, at - Vec2{r.x, 0},
                       at - Vec2{r.x / 2, r.y}, at + Vec2{r.x / 2, -r.y}});
        }
    }
    s.Fill(kWhite);
}

void Shards(Sketch& s) {
    // The fixed seed gives the same shards on each call. Braces are evaluated from left to right,
    // so the draws have a set order, and moving one changes the picture.
    RandomStream random(7);
    for (int i = 0; i < 70; ++i) {
        const Vec2 at{random.Float(10, 200), random.Float(0, 100)};
        const Vec2 tip{random.Float(-34, -14), random.Float(4, 22)}, heel{random.Float(-2, 8), random.Float(6, 16)};
        s.Polygon({at, at + tip, at + heel}).Fill(kWhite.WithAlpha(i % 3 ? 1 : 0.5f));
    }
}

void Flames(Sketch& s) {
    // Overlaps the roots of the tongues, which start at 30, so no seam opens.
    s.Box(0, 0, 31, 100).Fill(kWhite);
    // Odd tongues are 72 long and even ones 52. Their roots are 14 high at a pitch of 12.5, so
    // neighbours run together at the base.
    for (int i = 0; i < 8; ++i) {
        s.At({30, 6 + 12.5f * i}, 1, 0, [&] {
            s.Path(i % 2 ? "M 0 -7 C 18 -10 26 2 42 -2 C 52 -5 62 -3 72 -7 C 62 4 52 1 42 5 C 26 10 16 0 0 7 Z"
                         : "M 0 -7 C 12 0 20 -8 32 -4 C 38 -2 44 -1 52 -3 C 44 5 36 3 30 2 C 20 0 12 9 0 7 Z")
                .Fill(kWhite);
        });
    }
}

Image Camouflage() {
    return Image::Painted(kWidth / 2, kHeight / 2, [](Vec2 uv) {
        const float noise = TilingNoise(uv * Vec2{1.4f, 0.5f}, 9, 3, 5, 0.45f);
        // Noise above about 0.55 is opaque, below about 0.43 it has an alpha of 0.45, and the
        // range between stays bare. The two never overlap, so the sum does not pass 1. The
        // reversed bounds make the second step fall as the noise rises.
        return kWhite.WithAlpha(SmoothStep(0.545f, 0.555f, noise) + 0.45f * SmoothStep(0.435f, 0.425f, noise));
    });
}

// Emblems, about 40 units across round the origin. None has lettering that would read backwards on one side.

void Roundel(Sketch& s) {
    s.Circle({}, 17).Stroke(kWhite, 3);
    s.Circle({0, -5.5f}, 4.6f).Stroke(kWhite, 3.4f);
    s.Circle({0, 5}, 5.6f).Stroke(kWhite, 3.4f);
}
void Star(Sketch& s) {
    s.Star({0, 1}, 16, 6.4f).Fill(kWhite);
    s.Mirrored(0, [&] { s.Box(18, -6, 22, 4).Box(16, 1, 18, 4).Box(15, 8, 12, 4).Fill(kWhite); });
}
void Bolt(Sketch& s) {
    // Emblems have to stay within 50 units of the origin, the edge of PaintEmblem's square; this
    // one reaches 46.
    s.Polygon({{-44, 6}, {-8, -14}, {-6, -3}, {22, -14}, {23, -4}, {46, -9}, {12, 12}, {10, 2}, {-16, 13}, {-17, 2}})
        .Fill(kWhite);
}
void Wings(Sketch& s) {
    s.Polygon({{0, -10}, {7, 0}, {0, 14}, {-7, 0}}).Fill(kWhite);
    s.Mirrored(0, [&] {
        s.Path("M 6 -7 L 44 -15 Q 38 -5 11 -1 Z M 10 2 L 35 -2 Q 28 6 7 7 Z M 6 9 L 25 8 Q 18 14 4 13 Z").Fill(kWhite);
    });
}
void Claws(Sketch& s) {
    for (const float x : {-18.0f, -6.0f, 6.0f, 18.0f}) {
        s.At({x, 0}, 1, 0, [&] { s.Path("M 14 -19 Q -4 -6 -12 19 Q 2 0 14 -19 Z").Fill(kWhite); });
    }
}
void Chevrons(Sketch& s) {
    for (int i = 0; i < 5; ++i) {
        // The chevrons thin from 11 units to 3 while their pitch stays at 15.
        const float x = -38 + 15.0f * i, wide = 11 - 2.0f * i;
        s.Polygon({{x, 0}, {x + 13, -14}, {x + 13 + wide, -14}, {x + wide, 0}, {x + 13 + wide, 14}, {x + 13, 14}})
            .Fill(kWhite);
    }
}
void Crown(Sketch& s) {
    s.Polygon({{-17, 9}, {-22, -10}, {-9, -1}, {0, -15}, {9, -1}, {22, -10}, {17, 9}}).Box(-17, 12, 34, 4).Fill(kWhite);
    s.Circle({-22, -12}, 3).Circle({0, -16}, 3).Circle({22, -12}, 3).Fill(kWhite);
}
void Comet(Sketch& s) {
    s.Path(
         "M -30 -11 C -46 -8 -46 10 -30 12 C -12 13 4 4 30 9 C 14 1 4 3 -4 2 C 10 -4 26 -2 46 -7 C 24 -9 10 -7 -2 -7 C "
         "4 -11 10 -12 18 -16 C 0 -14 -14 -13 -30 -11 Z")
        .Fill(kWhite);
}

} // namespace

Image PaintPattern(int id) {
    constexpr void (*kPatterns[])(Sketch&) = {TwinStripes, SideStripe, TwoTone, Slashes,
                                              Chequers,    Honeycomb,  Shards,  Flames};
    // Camouflage has no sketch function and takes the id after the table's last, hence the one
    // added.
    static_assert(std::size(kPatterns) + 1 == CarPartCount(CarPart::Pattern));
    return id < static_cast<int>(std::size(kPatterns)) ? MaskOf(kPatterns[id]) : Camouflage();
}

Image PaintEmblem(int id, int size) {
    constexpr void (*kEmblems[])(Sketch&) = {Roundel, Star, Bolt, Wings, Claws, Chevrons, Crown, Comet};
    static_assert(std::size(kEmblems) == CarPartCount(CarPart::Decal));
    // A square sketch is 100 units wide, so this puts the emblem's origin in its middle. The id
    // indexes the table directly and has to be from 0 to 7.
    return MaskOf([&](Sketch& s) { s.At({50, 50}, 1, 0, [&] { kEmblems[id](s); }); }, size, size);
}

Image PaintDecal(int id) {
    // On the door a pixel is about twice as long as it is high, so the emblem is squeezed.
    constexpr int kWide = 256, kHigh = 480, kDoorX = 490, kDoorY = 350;
    Image mask(kWidth, kHeight);
    // The square spans rows 110 to 590 of a mask 512 high. The emblems keep within about 20 units,
    // or 96 pixels, above and below their middle, so just empty border passes the lower edge.
    mask.Paste(PaintEmblem(id, kHigh).Resized(kWide, kHigh), kDoorX - kWide / 2, kDoorY - kHigh / 2);
    // Whitens the surroundings as well and leaves alpha alone, so blending at the emblem's edge
    // does not darken it.
    for (Rgba& pixel : mask.pixels) pixel.r = pixel.g = pixel.b = 255;
    return mask;
}

} // namespace ruvo::art::cars
