#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

constexpr int kLargestHeap = 5;

void DrawCoinStack(Sketch& s, Vec2 foot, int coins) {
    constexpr float kRadius = 15, kDepth = 6, kThickness = 5.4f;
    const Ink edge =
        Ink::Along({foot.x - kRadius, 0}, {foot.x + kRadius, 0},
                   {Color::Hex(0xE8940F), Color::Hex(0xFFD95A), Color::Hex(0xE8940F), Color::Hex(0xB8650A)});
    for (int i = 0; i < coins; ++i) {
        const Vec2 under{foot.x + (i % 3 - 1) * 0.8f, foot.y - i * kThickness};
        const Vec2 face = under - Vec2{0, kThickness};
        s.Ellipse(under, {kRadius, kDepth})
            .Box(face.x - kRadius, face.y, 2 * kRadius, kThickness)
            .Ellipse(face, {kRadius, kDepth});
        s.Outlined(edge, Color::Hex(0x6B3A06), 0.9f);
        s.Ellipse(face, {kRadius, kDepth}).Fill(Color::Hex(0xFFE57A));
        s.Ellipse(face, {kRadius * 0.7f, kDepth * 0.66f}).Fill(kGoldMetal);
    }
}

void DrawCoinHeap(Sketch& s, int size) {
    struct Stack {
        Vec2 foot;
        int coins, fromSize;
    };
    constexpr Stack kStacks[] = {{{33, 62}, 3, 4}, {{67, 62}, 4, 3}, {{50, 70}, 3, 0},
                                 {{19, 76}, 1, 2}, {{81, 76}, 1, 2}, {{34, 84}, 1, 1}};
    for (const Stack& stack : kStacks) {
        if (size >= stack.fromSize) DrawCoinStack(s, stack.foot, stack.coins + size);
    }
    s.At({63, 73}, 0.4f, 12, [&] { DrawCoin(s); });
    if (size >= 3) s.Sparkle({22, 30}, 8);
}

void DrawGemHeap(Sketch& s, int size) {
    struct Stone {
        Vec2 at;
        float scale, turn;
        int fromSize;
    };
    constexpr Stone kStones[] = {{{27, 33}, 0.36f, -24, 5}, {{74, 33}, 0.36f, 22, 5}, {{50, 27}, 0.46f, 4, 4},
                                 {{21, 54}, 0.4f, -28, 3},  {{79, 54}, 0.4f, 26, 2},  {{50, 56}, 0.6f, -4, 0},
                                 {{24, 76}, 0.34f, -14, 1}, {{75, 76}, 0.36f, 16, 0}, {{49, 84}, 0.28f, 8, 3}};
    for (const Stone& stone : kStones) {
        if (size >= stone.fromSize) s.At(stone.at, stone.scale, stone.turn, [&] { DrawGem(s); });
    }
}

void DrawFuel(Sketch& s) {
    const Color red = Color::Hex(0xF5423C);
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
        s.At({50, 53}, 1, 72.0f * point,
             [&] { s.Path("M 0 0 L 0 -45 L 13.5 -18.6 Z").Fill(Color::Hex(0xD9700B, 0.35f)); });
    }
}

void DrawXp(Sketch& s) {
    const Color blue = Color::Hex(0x2E9BFF);
    Solid(s.Star({50, 50}, 45, 39, 6), blue, 5, 95, 3);
    s.Star({50, 50}, 37, 32, 6).Outlined(Ink::Down(13, 87, {Darker(blue), blue}), Lighter(blue, 0.6f), 1.2f);
    s.Text("XP", {49, 50}, 36, kWhite);
}

void DrawCrown(Sketch& s) {
    s.Circle({12, 32}, 6).Circle({50, 17}, 7).Circle({88, 32}, 6);
    Solid(s.Path("M 19 74 L 11 33 L 33 50 L 50 19 L 67 50 L 89 33 L 81 74 Z"), kGoldMetal, 12, 80, 2.4f);
    s.Path("M 50 22 L 67 50 L 87 36 L 81 74 L 50 74 Z").Fill(Color::Hex(0xD9700B, 0.22f));
    Solid(s.Box(17, 72, 66, 13, 4), Color::Hex(0xF5A514), 72, 85);
    s.At({50, 57}, 0.24f, 0, [&] { DrawGem(s); });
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
    for (const Card& card : kCards) {
        s.At({50, 96}, 1, card.turn, [&] {
            s.Box(-21, -80, 42, 62, 6).Outlined(kWhite, Color::Hex(0x1B2238), 2);
            s.Box(-18, -77, 36, 56, 4).Fill(Lit(Color::Hex(card.rgb), -84, -20));
            s.Text(card.icon, {0, -52}, 28, kWhite);
            s.Box(-11, -32, 22, 4, 2).Fill(kWhite.WithAlpha(0.7f));
        });
    }
}

ui::Sprite Heap(std::string_view kind, int size, void (*draw)(Sketch&, int)) {
    constexpr int kPixels = 384;
    size = Clamp(size, 0, kLargestHeap);
    return Sketched(Format("{} heap {}", kind, size), kPixels, kPixels, [size, draw](Sketch& s) { draw(s, size); });
}

} // namespace

ui::Sprite CoinPicture() {
    return Sketched("coin", [](Sketch& s) { s.At({50, 50}, 0.98f, 0, [&] { DrawCoin(s); }); });
}
ui::Sprite GemPicture() {
    return Sketched("gem", [](Sketch& s) { s.At({50, 49}, 1, 0, [&] { DrawGem(s); }); });
}
ui::Sprite CoinHeapPicture(int size) { return Heap("coin", size, DrawCoinHeap); }
ui::Sprite GemHeapPicture(int size) { return Heap("gem", size, DrawGemHeap); }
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
