/*
 * Draws the reward pictures as vector sketches and hands them out as sprites. The public functions
 * at the end give Sketched a name and a drawing; the name is the key the sprite is kept under, and
 * the drawing runs later, so what it needs is captured by value. Cash, ingot and ticket motifs are
 * placed with their origin at the middle of the 100 unit square. Within a drawing the order of
 * calls is the order of layers, back to front.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

constexpr int kLargestHeap = 5;

/// Stacks blocks that lie as the bundle and the ingot do, on a floor of three by two.
void DrawHeap(Sketch& s, int size, void (*drawBlock)(Sketch&)) {
    // Positions count in steps of one block, and fromSize is the smallest heap that includes the
    // block. Sizes 0 to 5 show 2, 3, 5, 7, 10 and 12 blocks.
    struct Block {
        float across, along, level;
        int fromSize;
    };
    // Lower ones first, and of those the far ones.
    constexpr Block kBlocks[] = {{-1, 0.5f, 0, 4},     {0, 0.5f, 0, 3},     {1, 0.5f, 0, 3},     {-1, -0.5f, 0, 2},
                                 {0, -0.5f, 0, 0},     {1, -0.5f, 0, 0},    {-0.5f, 0.5f, 1, 4}, {0.5f, 0.5f, 1, 4},
                                 {-0.5f, -0.5f, 1, 2}, {0.5f, -0.5f, 1, 1}, {0, 0.5f, 2, 5},     {0, -0.5f, 2, 5}};
    // With y down, a level lifts a block by 25 units, and a step along moves it right and up,
    // which reads as further away.
    constexpr Vec2 kAcross{34, 21}, kAlong{60, -26}, kLevel{0, -25};
    std::vector<Vec2> centres;
    Vec2 low{1e3f, 1e3f}, high = -low;
    for (const Block& block : kBlocks) {
        if (size < block.fromSize) continue;
        // Centres keep the table's order, so a later block is painted over the earlier ones it
        // rests on or stands before.
        const Vec2 centre = centres.emplace_back(kAcross * block.across + kAlong * block.along + kLevel * block.level);
        low = {Min(low.x, centre.x), Min(low.y, centre.y)};
        high = {Max(high.x, centre.x), Max(high.y, centre.y)};
    }
    // The spread of the centres plus 100 for the blocks themselves is fitted to a width that grows
    // with size. Size 0 spreads 34, so 74 / 134 = 0.55; size 5 spreads 128, so 99 / 228 = 0.43.
    const float scale = (74 + 5.0f * size) / (high.x - low.x + 100);
    for (const Vec2 centre : centres)
        s.At(Vec2{50, 52} + (centre - (low + high) / 2) * scale, scale, 0, [&] { drawBlock(s); });
    if (size >= 2) s.Sparkle({76, 26}, 4.0f + size);
    if (size >= 4) s.Sparkle({14, 72}, 6);
}

void DrawFuel(Sketch& s) {
    const Color red = Color::Hex(0xF5423C);
    // Painted before the body, which then covers the inner end of this tilted box.
    s.At({29, 21}, 1, -42, [&] { Solid(s.Box(-8, -10, 16, 16, 2), kGoldMetal, -10, 6); });
    Solid(s.Path("M 42 10 L 74 10 Q 82 10 82 18 L 82 84 Q 82 92 74 92 L 26 92 Q 18 92 18 84 L 18 36 Z"), red, 10, 92,
          2.5f);
    s.Box(47, 17, 27, 9, 4.5f).Fill(Darker(red, 0.68f));
    s.Box(27, 38, 46, 46, 7).Fill(Darker(red, 0.22f));
    s.Path("M 50 44 C 56 54 62 60 62 67 C 62 82 38 82 38 67 C 38 60 44 54 50 44")
        .Fill(Lit(Color::Hex(0xFFE9A8), 44, 80));
}

void DrawStar(Sketch& s) {
    Solid(s.Star({50, 53}, 45, 23), kGoldMetal, 8, 92, 3);
    for (int point = 0; point < 5; ++point) {
        // The triangle shades the clockwise half of a point: its last corner is the star's inner
        // corner, 23 units out at 36 degrees, which is (13.5, -18.6).
        s.At({50, 53}, 1, 72.0f * point,
             [&] { s.Path("M 0 0 L 0 -45 L 13.5 -18.6 Z").Fill(Color::Hex(0xD9700B, 0.35f)); });
    }
}

void DrawXp(Sketch& s) {
    const Color blue = Color::Hex(0x2E9BFF);
    // An inner radius of 45 * cos 30 = 39 puts the inner corners on the straight lines between the
    // outer ones, so this star is a hexagon. The same holds for 37 and 32 below.
    Solid(s.Star({50, 50}, 45, 39, 6), blue, 5, 95, 3);
    s.Star({50, 50}, 37, 32, 6).Outlined(Ink::Down(13, 87, {Darker(blue), blue}), Lighter(blue, 0.6f), 1.2f);
    s.Text("XP", {49, 50}, 36, kWhite);
}

void DrawCrown(Sketch& s) {
    // The circles stay in the path until the next Solid, so they and the crown are painted as one
    // shape.
    s.Circle({12, 32}, 6).Circle({50, 17}, 7).Circle({88, 32}, 6);
    Solid(s.Path("M 19 74 L 11 33 L 33 50 L 50 19 L 67 50 L 89 33 L 81 74 Z"), kGoldMetal, 12, 80, 2.4f);
    s.Path("M 50 22 L 67 50 L 87 36 L 81 74 L 50 74 Z").Fill(Color::Hex(0xD9700B, 0.22f));
    Solid(s.Box(17, 72, 66, 13, 4), Color::Hex(0xF5A514), 72, 85);
    s.At({50, 57}, 0.24f, 0, [&] { DrawJewel(s); });
    s.Circle({31, 63}, 3.6f).Circle({69, 63}, 3.6f).Outlined(Color::Hex(0x45D0FF), Color::Hex(0x7A4508), 1);
}

void DrawGift(Sketch& s) {
    const Color paper = Color::Hex(0xF5426C);
    s.Mirrored(50, [&] {
        Solid(s.Path("M 50 32 C 42 6 18 6 21 21 C 23 32 40 33 50 32"), kGoldMetal, 8, 33);
        s.Path("M 45 29 C 38 17 29 16 30 22 C 31 27 39 28 45 29").Fill(Darker(kGoldMetal, 0.45f));
    });
    Solid(s.Box(17, 46, 66, 45, 4), Darker(paper, 0.1f), 30, 91);
    Solid(s.Box(11, 32, 78, 18, 4), paper, 32, 54);
    s.Box(42, 32, 16, 59).Fill(Lit(kGoldMetal, 32, 91));
    // The shadow starts where the lid ends, at 32 + 18 = 50, and comes after the ribbon so that it
    // falls across that too.
    s.Box(17, 50, 66, 5).Fill(kBlack.WithAlpha(0.25f));
}

void DrawCards(Sketch& s) {
    struct Card {
        float turn;
        std::uint32_t rgb;
        std::string_view icon;
    };
    constexpr Card kCards[] = {
        {-24, 0x38B6FF, "<icon=steering>"}, {24, 0x9A6BFF, "<icon=palette>"}, {0, 0xFF9A2B, "<icon=car>"}};
    // The upright card is last in the table and so lies on top. All turn about a point below their
    // lower edge, which fans them out.
    for (const Card& card : kCards) {
        s.At({50, 96}, 1, card.turn, [&] {
            s.Box(-21, -80, 42, 62, 6).Outlined(kWhite, Color::Hex(0x1B2238), 2);
            s.Box(-18, -77, 36, 56, 4).Fill(Lit(Color::Hex(card.rgb), -84, -20));
            s.Text(card.icon, {0, -52}, 28, kWhite);
            s.Box(-11, -32, 22, 4, 2).Fill(kWhite.WithAlpha(0.7f));
        });
    }
}

ui::Sprite Heap(std::string_view kind, int size, void (*drawBlock)(Sketch&)) {
    constexpr int kPixels = 384;
    // Clamped before the name is made, so that sizes out of range share the sprite of the nearest
    // valid one.
    size = Clamp(size, 0, kLargestHeap);
    return Sketched(Format("{} heap {}", kind, size), kPixels, kPixels,
                    [size, drawBlock](Sketch& s) { DrawHeap(s, size, drawBlock); });
}

} // namespace

ui::Sprite CoinPicture() {
    return Sketched("cash", [](Sketch& s) { s.At({50, 50}, 1, 0, [&] { DrawCash(s); }); });
}
ui::Sprite GemPicture() {
    return Sketched("ingot", [](Sketch& s) {
        s.At({50, 50}, 1, 0, [&] { DrawIngot(s); });
        s.Sparkle({70, 24}, 12);
    });
}
ui::Sprite CoinHeapPicture(int size) { return Heap("cash", size, DrawCash); }
ui::Sprite GemHeapPicture(int size) { return Heap("ingot", size, DrawIngot); }
ui::Sprite TicketPicture() {
    return Sketched("ticket", [](Sketch& s) { s.At({50, 50}, 1, -20, [&] { DrawTicket(s); }); });
}
ui::Sprite FuelPicture() { return Sketched("fuel", DrawFuel); }
ui::Sprite XpPicture() { return Sketched("xp", DrawXp); }
ui::Sprite StarPicture() { return Sketched("star", DrawStar); }
ui::Sprite CrownPicture() { return Sketched("crown", DrawCrown); }
ui::Sprite GiftPicture() { return Sketched("gift", DrawGift); }
ui::Sprite CardsPicture() { return Sketched("cards", DrawCards); }

} // namespace ruvo::art
