/*
 * Draws the trophies, league badges, flags, rays and medallions as vector sketches on a canvas 100
 * units across, and wraps them as sprites. The public functions at the end build a key from their
 * arguments and hand Sketched a closure that calls one of the drawing functions above. The keys
 * name what varies in the picture, so equal arguments give equal keys. Shapes pile up in the
 * sketch until a fill or stroke paints them, and later paint covers earlier, so the order of
 * statements is the order of layers. Emoji skip the sketch and go from text straight to pixels.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextBitmap.h"

namespace ruvo::art {
namespace {

constexpr int kLargePixels = 448;

void DrawTrophy(Sketch& s, Color metal) {
    const Ink polished =
        Ink::Along({26, 0}, {74, 0}, {metal, Lighter(metal, 0.7f), metal, metal, Darker(metal, 0.35f)});
    const Color outline = Darker(metal, 0.68f);
    // The handles come first because the cup, painted next, has to hide their inner ends.
    s.Mirrored(50, [&] {
        constexpr std::string_view kHandle = "M 28 21 L 13 21 C 12 38 21 48 35 50";
        // Stroking one path at width 9 and again at 5 leaves a dark rim of 2 units on either side.
        s.Path(kHandle).Stroke(outline, 9);
        s.Path(kHandle).Stroke(Lit(metal, 18, 52), 5);
    });
    s.Path("M 26 12 L 74 12 C 75 40 68 54 55 60 C 53 68 57 73 63 77 L 37 77 C 43 73 47 68 45 60 C 32 54 25 40 26 12")
        .Outlined(polished, outline, 2);
    Solid(s.Box(23, 8, 54, 7, 3), metal, 8, 15, 1.6f);
    Solid(s.Box(29, 77, 42, 15, 3), Color::Hex(0x3A4568), 72, 92);
    s.Box(39, 81.5f, 22, 6, 1.5f).Fill(Lit(metal, 81, 88));
    s.Star({50, 34}, 12.5f, 5.6f).Outlined(Lighter(metal, 0.85f), Darker(metal, 0.25f), 1);
    s.Sparkle({70, 16}, 9);
}

/// Three leagues share a metal and count up in stars; the wings grow from metal to metal.
void DrawLeagueBadge(Sketch& s, int league) {
    constexpr Color kMetals[] = {kBronzeMetal, kSilverMetal, kGoldMetal, Color::Hex(0x5FE0F5), Color::Hex(0xFF5F7E)};
    // League 7 gives rank 2 and 2 stars, a gold badge. With 14 leagues the last is 13, rank 4 with
    // 2 stars, so the fifth metal never shows three stars.
    const int rank = league / 3, stars = league % 3 + 1;
    const Color metal = kMetals[rank];
    s.Mirrored(50, [&] {
        // Counts down so that the lowest, smallest feather is painted first and the bigger ones
        // above overlap it. Rank 0 has one feather; at rank 4 the first sits at y 68, scaled to
        // 0.64 and turned to -36 degrees.
        for (int feather = rank; feather >= 0; --feather) {
            s.At({34, 40 + 7.0f * feather}, 1 - 0.09f * feather, 24 - 15.0f * feather,
                 [&] { Solid(s.Path("M 0 -7 L -33 -9 Q -30 4 -18 5 L 0 7 Z"), metal, -10, 10, 1.4f); });
        }
    });
    constexpr std::string_view kShield = "M 50 12 L 77 21 L 77 54 C 77 72 63 84 50 91 C 37 84 23 72 23 54 L 23 21 Z";
    Solid(s.Path(kShield), metal, 10, 92);
    // Shrinking to 0.8 about the corner would move the shield, and the offset of 10 puts it back:
    // x 50 lands on 10 + 0.8 * 50 = 50.
    s.At({10, 10}, 0.8f, 0, [&] {
        s.Path(kShield).Outlined(Ink::Down(12, 90, {Darker(metal, 0.82f), Darker(metal, 0.5f)}), Lighter(metal, 0.6f),
                                 1);
    });
    s.Text("<icon=steering>", {50, 44}, 35, Lit(metal, 28, 62));
    // Centres the row on x 50: three stars sit at 40, 50 and 60, two at 45 and 55.
    for (int star = 0; star < stars; ++star)
        s.Star({50 + 10.0f * (star - (stars - 1) / 2.0f), 67}, 5, 2.3f).Fill(Lighter(metal, 0.7f));
    if (rank >= 2) s.Sparkle({72, 21}, 8);
}

void DrawFlags(Sketch& s) {
    constexpr int kAcross = 5, kDown = 4;
    // Corner (u, v) of the waving cloth, with the pole at u = 0 and the free end at u = 5, x =
    // -40. The wave depends on u alone, so a column shifts as a whole, and neighbouring cells
    // share their corners and leave no gaps.
    const auto cloth = [](int u, int v) { return Vec2{-8.0f * u, -46 + 8.5f * v + 2.6f * std::sin(u * 1.25f)}; };
    s.Mirrored(50, [&] {
        s.At({52, 66}, 0.86f, -20, [&] {
            s.At({0, -14}, 1, 0, [&] {
                // The outlines of all the cells go down before any fill. In a single pass the
                // stroke of a later cell would run over the fill of its neighbour; this way silver
                // is left only round the edge of the flag.
                for (const bool outline : {true, false}) {
                    for (int cell = 0; cell < kAcross * kDown; ++cell) {
                        const int u = cell % kAcross, v = cell / kAcross;
                        s.Polygon({cloth(u, v), cloth(u + 1, v), cloth(u + 1, v + 1), cloth(u, v + 1)});
                        const Color color = (u + v) % 2 == 0 ? kWhite.Scaled(u == 2 ? 0.85f : 1) : Color::Hex(0x1A2033);
                        outline ? s.Stroke(kSilverMetal, 3) : s.Fill(color);
                    }
                }
            });
            // Painted after the cloth so that the pole covers the edge at x = 0.
            Solid(s.Box(-1.5f, -62, 4, 92, 2).Circle({0.5f, -64}, 4), kGoldMetal, -68, 40, 1.2f);
        });
    });
}

// Wedges start every 30 degrees and are 16 and 9 degrees wide in turn, so ray 1 runs from 30 to
// 39. They are gathered into one path for a single fill, which fades to nothing at radius 50 and
// so shows no outer edge.
void DrawRays(Sketch& s) {
    constexpr int kRays = 12;
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = 360.0f * ray / kRays;
        s.Path("M 50 50").Arc({50, 50}, 50, angle, angle + (ray % 2 == 0 ? 16 : 9)).Path("Z");
    }
    s.Fill(Ink::Round({50, 50}, 50, {kWhite, kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0)}));
}

/// Words on a glossy coin of that colour, with a drop shadow.
ui::Sprite Medallion(std::string key, std::string words, float size, unsigned rgb) {
    // The closure owns the words because it may run long after the caller's string is gone. The
    // size is not in the callers' keys; it is fixed for each key prefix, and a caller with varying
    // sizes would have to add it.
    return Sketched(std::move(key), [words = std::move(words), size, color = Color::Hex(rgb)](Sketch& s) {
        Solid(s.Circle({50, 50}, 45), Lighter(color, 0.2f), 5, 95, 2.5f);
        s.Circle({50, 50}, 38).Fill(Ink::Down(12, 88, {Darker(color, 0.5f), Darker(color, 0.1f)}));
        s.Text(words, {50, 52.5f}, size, Darker(color, 0.7f));
        s.Text(words, {50, 50}, size, kWhite);
        s.Arc({50, 50}, 41.6f, 295, 345).Stroke(kWhite.WithAlpha(0.8f), 2.6f);
    });
}

} // namespace

ui::Sprite TrophyPicture(int place) {
    // Uses the same limits as the clamp in the key: place 7 is bronze under "trophy 2".
    const Color metal = place <= 0 ? kGoldMetal : place == 1 ? kSilverMetal : kBronzeMetal;
    return Sketched(Format("trophy {}", Clamp(place, 0, 2)), kLargePixels, kLargePixels,
                    [metal](Sketch& s) { DrawTrophy(s, metal); });
}

ui::Sprite LeagueBadgePicture(int league) {
    // Clamping comes before the key is built, so 99 and 13 share "league 13", and it keeps the
    // rank inside the table of metals.
    league = Clamp(league, 0, kLeagueCount - 1);
    return Sketched(Format("league {}", league), kLargePixels, kLargePixels,
                    [league](Sketch& s) { DrawLeagueBadge(s, league); });
}

ui::Sprite FlagsPicture() { return Sketched("flags", kLargePixels, kLargePixels, DrawFlags); }
ui::Sprite RaysPicture() { return Sketched("rays", kLargePixels, kLargePixels, DrawRays); }

ui::Sprite EmojiPicture(std::string_view emoji) {
    // Copies the view into a string, since the text is needed only when the sprite is first drawn.
    return ui::LazySprite([text = std::string(emoji)] {
        constexpr float kFontPixels = 109; // the one size that the font holds
        ui::TextBitmap glyphs = ui::RasteriseText(text, {.size = kFontPixels});
        // Moving the pixels out leaves width and height untouched, so the order in which the
        // arguments are evaluated does not matter. The closure returns what the inner sprite
        // draws, not the sprite itself.
        return ui::SpriteFromPixels(glyphs.width, glyphs.height, std::move(glyphs.rgba))->draw();
    });
}

ui::Sprite MedallionPicture(std::string_view icon, unsigned rgb) {
    return Medallion(Format("medallion {} {}", icon, rgb), ui::IconTag(icon), 52, rgb);
}

ui::Sprite LettersMedallionPicture(std::string_view letters, unsigned rgb) {
    constexpr float kSize = 30;
    // The longer prefix keeps letters that happen to spell an icon's name from sharing that icon's
    // key.
    return Medallion(Format("letters medallion {} {}", letters, rgb), std::string(letters), kSize, rgb);
}

} // namespace ruvo::art
