/*
 * Draws the pictures of chests and car crates, closed or open, in four tiers each. The two public
 * functions clamp the tier, and Tiered wraps the matching draw function in a named sketch. Drawing
 * goes from back to front on a field about 100 wide with y pointing down: shadow, lid or treasure,
 * body, fittings, sparkles. Later shapes cover the edges of earlier ones, so the order of calls is
 * part of the picture.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

constexpr int kPixels = 448;

struct Finish {
    Color body, metal;
};
// Chests count their tiers from 1 and read this at tier - 1, while crates count from 0 and read
// their own table directly.
constexpr Finish kChestFinishes[] = {{Color::Hex(0xB06A32), Color::Hex(0x9AA6BA)},
                                     {Color::Hex(0x6C8FC4), Color::Hex(0xE8EEF8)},
                                     {Color::Hex(0xF08A1C), Color::Hex(0xFFDE59)},
                                     {Color::Hex(0x9148F0), kGoldMetal}};
constexpr Finish kCrateFinishes[] = {{Color::Hex(0x1FB58F), kSilverMetal},
                                     {Color::Hex(0x6C8FC4), Color::Hex(0xE8EEF8)},
                                     {Color::Hex(0xF08A1C), Color::Hex(0xFFDE59)},
                                     {Color::Hex(0x6A35C8), kGoldMetal}};
// Also the limit for crates, so both tables must have the same length.
constexpr int kTiers = std::size(kChestFinishes);

void DrawGroundShadow(Sketch& s) { s.Ellipse({50, 87}, {45, 5.5f}).Fill(kBlack.WithAlpha(0.3f)); }

/// The light and the cards that rise from an opening whose front edge is at height `rim`.
void DrawTreasure(Sketch& s, float rim) {
    constexpr Color kLight = Color::Hex(0xFFF2A8);
    // The opening's back edge is 9 above its front and one unit above the foot of a raised lid, so
    // no gap shows between them.
    s.Polygon({{19, rim - 9}, {81, rim - 9}, {88, rim}, {12, rim}}).Fill(Ink::Down(rim - 9, rim, {kGoldMetal, kWhite}));
    // The radius equals the centre's height, so the halo just touches the top of the picture for
    // any rim.
    s.Circle({50, rim - 2}, rim - 2)
        .Fill(Ink::Round({50, rim - 2}, rim - 2, {kLight.WithAlpha(0.9f), kLight.WithAlpha(0)}));
    // The cards fan out round a point 22 below the rim, with the upright one last and so on top.
    // Its foot ends 4 below the rim, which is why the front of the box must be drawn after the
    // treasure.
    for (const auto& [turn, rgb] : {std::pair{-26.0f, 0x38B6FFu}, {26.0f, 0xE32AE7u}, {0.0f, 0x6FD953u}}) {
        s.At({50, rim + 22}, 1, turn, [&] {
            s.Box(-10, -48, 20, 30, 3).Outlined(Lit(Color::Hex(rgb), -50, -18), kWhite, 1.5f);
            s.Star({0, -38}, 5.5f, 2.5f).Fill(kWhite);
        });
    }
    s.Sparkle({16, rim - 20}, 6);
}

void DrawClosedLid(Sketch& s, const Finish& finish) {
    Solid(s.Path("M 11 50 C 9 28 17 18 28 18 L 72 18 C 83 18 91 28 89 50 Z"), finish.body, 16, 56);
    s.Path("M 14 29 L 86 29 M 11 39 L 89 39").Stroke(Darker(finish.body, 0.4f), 0.9f);
    s.Box(34, 21.5f, 32, 3.4f, 1.7f).Fill(kWhite.WithAlpha(0.45f));
    s.Mirrored(50, [&] {
        Solid(s.Path("M 17 50 C 16 30 20 16.5 27 16.5 L 34 16.5 C 28 20 26 32 27 50 Z"), finish.metal, 12, 90, 1.3f);
        s.Circle({24, 29}, 1.4f).Circle({22, 40}, 1.4f).Fill(Darker(finish.metal, 0.5f));
    });
}

void DrawRaisedLid(Sketch& s, const Finish& finish, float rim) {
    // The lid stands up behind the opening, so it has to be drawn before the treasure.
    Solid(s.Polygon({{19, rim - 8}, {12, 7}, {88, 7}, {81, rim - 8}}), finish.metal, 4, rim + 20);
    s.Polygon({{23, rim - 8}, {18, 12}, {82, 12}, {77, rim - 8}}).Fill(Darker(finish.body, 0.45f));
    DrawTreasure(s, rim);
}

void DrawChest(Sketch& s, int tier, bool open) {
    // Holds only for tiers 1 to 4; ChestPicture clamps to that range.
    const Finish& finish = kChestFinishes[tier - 1];
    const auto [body, metal] = finish;
    DrawGroundShadow(s);
    open ? DrawRaisedLid(s, finish, 47) : DrawClosedLid(s, finish);
    Solid(s.Path("M 12 50 L 88 50 L 85 85 L 15 85 Z"), Darker(body, 0.18f), 30, 85);
    s.Path("M 14 64 L 86 64 M 15 73 L 85 73").Stroke(Darker(body, 0.5f), 0.9f);
    s.Mirrored(50, [&] {
        Solid(s.Path("M 19 85 L 17 50 L 27 50 L 28 85 Z"), metal, 12, 90, 1.3f);
        s.Circle({22.7f, 64}, 1.4f).Circle({23.2f, 73}, 1.4f).Fill(Darker(metal, 0.5f));
    });
    // This band covers the joint between lid and body at 50. On an open chest it also hides the
    // feet of the cards, which reach 51.
    Solid(s.Box(8, 46, 84, 9, 2.5f), metal, 46, 55, 1.4f);
    Solid(s.Box(12, 80, 76, 7, 2.5f), metal, 80, 87, 1.4f);
    // On a closed chest the lock plate reaches up over the lid; on an open one it ends level with
    // the band.
    const float lockTop = open ? 46 : 40;
    Solid(s.Polygon({{39, lockTop}, {61, lockTop}, {61, 60}, {50, 69}, {39, 60}}), metal, 38, 70, 1.6f);
    if (tier >= 3) {
        s.At({50, 54}, 0.19f, 0, [&] { DrawJewel(s); });
    } else {
        s.Circle({50, 51}, 3.6f).Path("M 48.4 52 L 51.6 52 L 52.6 61 L 47.4 61 Z").Fill(Darker(metal, 0.8f));
    }
    // The sparkle grows with the tier: 7, 8.5 and 10 for tiers 2, 3 and 4.
    if (tier >= 2) s.Sparkle({80, 21}, 4.0f + 1.5f * tier);
    if (tier >= 4) s.Sparkle({10, 70}, 7);
}

void DrawCrate(Sketch& s, int tier, bool open) {
    const auto [body, metal] = kCrateFinishes[tier];
    DrawGroundShadow(s);
    if (open) {
        s.Mirrored(50, [&] { Solid(s.Path("M 9 33 L 19 24 L 12 7 L 2 15 Z"), Lighter(body, 0.2f), 4, 50); });
        DrawTreasure(s, 33);
    } else {
        Solid(s.Path("M 20 19 L 80 19 L 91 33 L 9 33 Z"), Lighter(body, 0.2f), 10, 50);
        s.Path("M 43 19 L 48.5 19 L 48.2 32 L 41.5 32 Z M 51.5 19 L 57 19 L 58.5 32 L 51.8 32 Z").Fill(metal);
    }
    Solid(s.Box(9, 32, 82, 53, 3), body, 10, 85);
    // Nine ribs run from 15.5 to 84.5, the same distance from both edges. The dark panel drawn
    // later covers their middle.
    for (int rib = 0; rib < 9; ++rib)
        s.Box(15.5f + 8.2f * rib, 36, 3.4f, 45, 1.5f).Fill(Darker(body, 0.4f).WithAlpha(0.6f));
    s.Mirrored(50, [&] {
        Solid(s.Path("M 7 30 L 22 30 L 22 36 L 13 36 L 13 45 L 7 45 Z"), metal, 30, 48, 1.3f);
        Solid(s.Path("M 7 87 L 22 87 L 22 81 L 13 81 L 13 72 L 7 72 Z"), metal, 70, 90, 1.3f);
    });
    s.Box(19, 44, 62, 31, 5)
        .Outlined(Ink::Down(44, 75, {Color::Hex(0x0D1322), Color::Hex(0x26324F)}), Lit(metal, 42, 77), 1.8f);
    s.At({50, 69.5f}, 0.56f, 0, [&] { DrawCarProfile(s, tier == 3 ? kGoldMetal : Lighter(body, 0.25f)); });
    // As many stars as the tier, 7 apart and centred: two stand at 46.5 and 53.5, and tier 0 has
    // none. Dividing by 2.0f keeps the half step.
    for (int star = 0; star < tier; ++star)
        s.Star({50 + 7.0f * (star - (tier - 1) / 2.0f), 49}, 3, 1.4f).Fill(kGoldMetal);
    if (tier >= 2) s.Sparkle({82, 20}, 3.0f * tier);
}

ui::Sprite Tiered(std::string_view kind, int tier, bool open, void (*draw)(Sketch&, int, bool)) {
    // The name holds all that the drawing depends on, so two different pictures never share one.
    // The values are copied into the sketch, which may be drawn after this call has returned.
    return Sketched(Format("{} {} {}", kind, tier, open), kPixels, kPixels, [=](Sketch& s) { draw(s, tier, open); });
}

} // namespace

// Clamping comes before naming, so a tier of 7 asks for the very same picture as tier 4, and 0 for
// that of tier 1.
ui::Sprite ChestPicture(int tier, bool open) { return Tiered("chest", Clamp(tier, 1, kTiers), open, DrawChest); }
ui::Sprite CarChestPicture(int tier, bool open) { return Tiered("crate", Clamp(tier, 0, kTiers - 1), open, DrawCrate); }

} // namespace ruvo::art
