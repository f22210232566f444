/*
 * Draws the calendar, prize wheel, shop and garage pictures. Each drawing function paints from
 * back to front, and all but the wheel reuse a motif, shrunk and moved with At. The public
 * functions pair each with a fixed key.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"

// The pictures of the menu's entries.
namespace ruvo::art {
namespace {

constexpr Color kPaper = Color::Hex(0xF2F5FB);
constexpr Color kSlate = Color::Hex(0x46547C);
constexpr Color kCherry = Color::Hex(0xF5424F);

void DrawCalendar(Sketch& s) {
    // The shading is stretched to y 130 although the page ends at 90, so the paper never reaches
    // the dark end of its gradient.
    Solid(s.Box(13, 16, 74, 74, 9), kPaper, 16, 130);
    // The clip gives the square-cornered header the page's rounded top corners.
    s.Box(13, 16, 74, 74, 9).Inside([&] { s.Box(13, 16, 74, 22).Fill(Lit(kCherry, 16, 40)); });
    s.Mirrored(50, [&] { Solid(s.Box(28, 8, 8, 18, 4), kSilverMetal, 8, 26, 1.5f); });
    s.Text("7", {49, 64}, 48, Color::Hex(0x2A3454));
    s.At({76, 81}, 0.42f, 0, [&] { DrawIngot(s); });
}

void DrawWheel(Sketch& s) {
    constexpr std::uint32_t kSlices[] = {0xF5424F, 0xFFE07A, 0x38B6FF, 0x9A6BFF,
                                         0x3DDC84, 0xFF8A2B, 0xFF5FD2, 0xF2F5FB};
    constexpr Vec2 kHub{50, 53};
    Solid(s.Circle(kHub, 43), kGoldMetal, 10, 96);
    // Eight slices of 45 degrees, starting half a slice in, are centred on multiples of 45. The
    // pointer at the top therefore meets the middle of a slice, not a border.
    float angle = 22.5f;
    for (const std::uint32_t rgb : kSlices) {
        s.Path("M 50 53").Arc(kHub, 36, angle, angle + 45).Path("Z");
        s.Fill(Ink::Round(kHub, 36, {Darker(Color::Hex(rgb), 0.3f), Color::Hex(rgb)}));
        // The pegs sit on the gold rim, between radius 36 and 43, each turned to the border where
        // its slice begins.
        s.At(kHub, 1, angle, [&] { s.Circle({0, -39.5f}, 2).Fill(kWhite); });
        angle += 45;
    }
    Solid(s.Circle(kHub, 8), kGoldMetal, 45, 61, 1.6f);
    Solid(s.Path("M 41 4 L 59 4 L 50 24 Z"), kCherry, 4, 24);
}

void DrawShop(Sketch& s) {
    // Money and gold go before the bag: both reach below y 36, where the front of the bag covers
    // them.
    s.At({37, 26}, 0.46f, -28, [&] { DrawCash(s); });
    s.At({66, 29}, 0.42f, -12, [&] { DrawIngot(s); });
    Solid(s.Path("M 19 36 L 81 36 L 87 87 Q 87 92 82 92 L 18 92 Q 13 92 13 87 Z"), Color::Hex(0xFF8A2B), 30, 92, 2.4f);
    s.Path("M 19 36 L 81 36 L 81.8 43 L 18.2 43 Z").Fill(kWhite.WithAlpha(0.3f));
    s.Circle({34, 53}, 4.2f).Circle({66, 53}, 4.2f).Fill(Color::Hex(0x7A3508));
    s.Path("M 34 53 C 34 80 66 80 66 53").Stroke(kWhite, 4.6f);
}

void DrawGarage(Sketch& s) {
    Solid(s.Path("M 11 38 L 50 16 L 89 38 L 89 88 L 11 88 Z"), kSlate, 0, 88);
    s.Box(18, 43, 64, 45, 2).Fill(Ink::Down(43, 88, {Color::Hex(0x0B1020), Color::Hex(0x3C6A9C)}));
    // Three slats of a raised shutter, 4.4 apart and 3.6 high, which leaves 0.8 between them.
    for (int slat = 0; slat < 3; ++slat) s.Box(18, 43 + 4.4f * slat, 64, 3.6f, 1).Fill(Lit(kSilverMetal, 36, 62));
    Solid(s.Path("M 4 38 L 50 10 L 96 38 L 92 44 L 50 19 L 8 44 Z"), kLimeAccent, 4, 50, 1.6f);
    s.Circle({50, 32}, 4).Fill(Color::Hex(0xFFE9A8));
    // The car's origin is on the ground, so y 91 stands its wheels just below the doorsill at 88,
    // in front of the building.
    s.At({50, 91}, 0.94f, 0, [&] { DrawCarProfile(s, kCherry); });
}

} // namespace

ui::Sprite CalendarPicture() { return Sketched("calendar", DrawCalendar); }
ui::Sprite WheelPicture() { return Sketched("wheel", DrawWheel); }
ui::Sprite ShopPicture() { return Sketched("shop", DrawShop); }
ui::Sprite GaragePicture() { return Sketched("garage", DrawGarage); }

} // namespace ruvo::art
