#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

constexpr int kPixels = 448;

struct Finish {
    Color body, metal;
};
constexpr Finish kChestFinishes[] = {{Color::Hex(0xB06A32), Color::Hex(0x9AA6BA)},
                                     {Color::Hex(0x2F86F0), Color::Hex(0xDCE6F5)},
                                     {Color::Hex(0x9148F0), kGoldMetal},
                                     {Color::Hex(0xF03A48), kGoldMetal}};
constexpr Finish kCrateFinishes[] = {{Color::Hex(0x1FB58F), kSilverMetal},
                                     {Color::Hex(0xFF7A26), Color::Hex(0xE8EEF8)},
                                     {Color::Hex(0x353A56), kGoldMetal}};

void DrawGroundShadow(Sketch& s) { s.Ellipse({50, 87}, {45, 5.5f}).Fill(kBlack.WithAlpha(0.3f)); }

void DrawChest(Sketch& s, int tier) {
    const auto [body, metal] = kChestFinishes[tier - 1];
    constexpr std::string_view kLid = "M 11 50 C 9 28 17 18 28 18 L 72 18 C 83 18 91 28 89 50 Z";
    DrawGroundShadow(s);
    Solid(s.Path("M 12 50 L 88 50 L 85 85 L 15 85 Z"), Darker(body, 0.18f), 30, 85);
    s.Path("M 14 64 L 86 64 M 15 73 L 85 73").Stroke(Darker(body, 0.5f), 0.9f);
    Solid(s.Path(kLid), body, 16, 56);
    s.Path("M 14 29 L 86 29 M 11 39 L 89 39").Stroke(Darker(body, 0.4f), 0.9f);
    s.Box(34, 21.5f, 32, 3.4f, 1.7f).Fill(kWhite.WithAlpha(0.45f));
    s.Mirrored(50, [&] {
        Solid(s.Path("M 19 85 L 17 50 C 16 30 20 16.5 27 16.5 L 34 16.5 C 28 20 26 32 27 50 L 28 85 Z"), metal, 12, 90,
              1.3f);
        for (const Vec2 rivet : {Vec2{24, 29}, Vec2{22, 40}, Vec2{22.7f, 64}, Vec2{23.2f, 73}})
            s.Circle(rivet, 1.4f).Fill(Darker(metal, 0.5f));
    });
    Solid(s.Box(8, 46, 84, 9, 2.5f), metal, 46, 55, 1.4f);
    Solid(s.Box(12, 80, 76, 7, 2.5f), metal, 80, 87, 1.4f);
    Solid(s.Path("M 39 40 L 61 40 L 61 60 L 50 69 L 39 60 Z"), metal, 38, 70, 1.6f);
    if (tier >= 3) {
        s.At({50, 53}, 0.19f, 0, [&] { DrawGem(s); });
    } else {
        s.Circle({50, 51}, 3.6f).Path("M 48.4 52 L 51.6 52 L 52.6 61 L 47.4 61 Z").Fill(Darker(metal, 0.8f));
    }
    if (tier >= 2) s.Sparkle({80, 21}, 4.0f + 1.5f * tier);
    if (tier >= 4) s.Sparkle({10, 70}, 7);
}

void DrawCrate(Sketch& s, int tier) {
    const auto [body, metal] = kCrateFinishes[tier - 1];
    DrawGroundShadow(s);
    Solid(s.Path("M 20 19 L 80 19 L 91 33 L 9 33 Z"), Lighter(body, 0.2f), 10, 50);
    Solid(s.Box(9, 32, 82, 53, 3), body, 10, 85);
    for (int rib = 0; rib < 9; ++rib)
        s.Box(15.5f + 8.2f * rib, 36, 3.4f, 45, 1.5f).Fill(Darker(body, 0.4f).WithAlpha(0.6f));
    s.Path("M 43 19 L 48.5 19 L 48.2 32 L 41.5 32 Z M 51.5 19 L 57 19 L 58.5 32 L 51.8 32 Z").Fill(metal);
    s.Mirrored(50, [&] {
        Solid(s.Path("M 7 30 L 22 30 L 22 36 L 13 36 L 13 45 L 7 45 Z"), metal, 30, 48, 1.3f);
        Solid(s.Path("M 7 87 L 22 87 L 22 81 L 13 81 L 13 72 L 7 72 Z"), metal, 70, 90, 1.3f);
    });
    s.Box(19, 44, 62, 31, 5)
        .Outlined(Ink::Down(44, 75, {Color::Hex(0x0D1322), Color::Hex(0x26324F)}), Lit(metal, 42, 77), 1.8f);
    s.At({50, 69.5f}, 0.56f, 0, [&] { DrawCarProfile(s, tier == 3 ? kGoldMetal : Lighter(body, 0.25f)); });
    for (int star = 0; star < tier; ++star)
        s.Star({50 + 7.0f * (star - (tier - 1) / 2.0f), 49}, 3, 1.4f).Fill(kGoldMetal);
    if (tier >= 2) s.Sparkle({82, 20}, 3.0f * tier);
}

ui::Sprite Tiered(std::string_view kind, int tier, void (*draw)(Sketch&, int)) {
    return Sketched(Format("{} {}", kind, tier), kPixels, kPixels, [tier, draw](Sketch& s) { draw(s, tier); });
}

} // namespace

ui::Sprite ChestPicture(int tier) { return Tiered("chest", Clamp<int>(tier, 1, std::size(kChestFinishes)), DrawChest); }
ui::Sprite CarChestPicture(int tier) {
    return Tiered("crate", Clamp<int>(tier, 1, std::size(kCrateFinishes)), DrawCrate);
}

} // namespace ruvo::art
