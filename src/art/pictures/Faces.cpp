/*
 * Draws the helmeted racers used as avatars and the mechanic who acts as guide. An avatar's id
 * picks a row of colours and one of five stripe patterns, and a single function paints them all
 * from these. Both figures are built from back to front, so moving a statement changes what covers
 * what. Colours stay plain numbers in the table and become Color values while drawing.
 */
#include "art/pictures/Motifs.h"
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

// The ground fills the square behind the racer, the shell colours both helmet and suit, and the
// trim both the paintwork and the straps.
struct Livery {
    std::uint32_t ground, shell, trim, visor;
};
// The array is sized by kAvatarCount: a surplus row does not compile, while a missing one would
// silently leave a livery of zeros, black all over.
constexpr Livery kLiveries[kAvatarCount] = {
    {0x2F6FE0, 0xF4F7FF, 0xF5424F, 0x1E2C55}, {0xF59A23, 0x23283B, 0xC8FF2E, 0x38B6FF},
    {0x17A890, 0xF5424F, 0xFFFFFF, 0xFFC42E}, {0x8A4FE8, 0xFFC42E, 0x23283B, 0x30385A},
    {0xE8437A, 0x38B6FF, 0xFFFFFF, 0x7A3FE0}, {0x36415F, 0xC8FF2E, 0x141A2B, 0xFF7A26},
    {0x28A9E8, 0xFF6FC8, 0xFFFFFF, 0x3A2470}, {0xD63A3A, 0x1C2133, 0xFFC42E, 0xFF5A3C},
    {0x58B53A, 0xFF8A2B, 0x1F4FA8, 0x1A2A4A}, {0xF2C230, 0x2456D6, 0xFFFFFF, 0x5FE0F5},
    {0x1D2A52, 0xD5DEEE, 0x19C9E8, 0xE04FD0}, {0xFF7A59, 0x13855C, 0xF7E7A0, 0x14322B},
    {0x15808F, 0x8A4FE8, 0x3DFFB0, 0xFFB02E}, {0x6E7FA3, 0x9E1B32, 0xE9D8A6, 0x22242E},
    {0x40204F, 0xF0B429, 0xFFFFFF, 0xFF3D8B},
};
// Symmetric about x = 50. It serves both as the outlined helmet and as the clip for what is
// painted on it, so the two cannot drift apart.
constexpr std::string_view kShell =
    "M 50 12 C 70 12 79 27 79 46 C 79 62 73 74 62 80 L 38 80 C 27 74 21 62 21 46 C 21 27 30 12 50 12";
/// The left halves of the helmets' paintwork.
constexpr std::string_view kPaintwork[] = {
    "M 41 8 L 47.5 8 L 47.5 84 L 41 84 Z",
    "M 50.2 33 L 20 14 L 20 25 L 50.2 42 Z M 50.2 20 L 32 8 L 42 8 L 50.2 13 Z",
    "M 18 50 L 22 20 L 30 32 L 33 14 L 41 29 L 50.2 12 L 50.2 50 Z",
    "M 15 10 L 36 10 Q 30 40 38 84 L 15 84 Z",
    "M 15 25 Q 34 19 50.2 19 L 50.2 26 Q 34 26 15 32 Z M 15 62 L 50.2 69 L 50.2 84 L 15 84 Z",
};

void DrawRacer(Sketch& s, int id) {
    const Livery& livery = kLiveries[id];
    const Color ground = Color::Hex(livery.ground), shell = Color::Hex(livery.shell);
    const Color trim = Color::Hex(livery.trim), visor = Color::Hex(livery.visor);
    const Color line = Color::Hex(0x10131F);
    // The rounded square clips the whole portrait. The suit runs down to y 104 so that its lower
    // outline falls outside.
    s.Box(0, 0, 100, 100, 16).Inside([&] {
        s.Box(0, 0, 100, 100).Fill(Ink::Round({50, 40}, 75, {Lighter(ground, 0.3f), ground, Darker(ground, 0.4f)}));
        s.Path("M 70 0 L 86 0 L 46 100 L 30 100 Z M 92 0 L 97 0 L 57 100 L 52 100 Z").Fill(kWhite.WithAlpha(0.12f));
        s.Path("M 8 104 C 10 88 24 84 37 80 L 63 80 C 76 84 90 88 92 104 Z")
            .Outlined(Lit(Darker(shell, 0.15f), 70, 104), line, 1.6f);
        s.Mirrored(50, [&] { s.Path("M 25 86 L 31 84 L 35 104 L 28 104 Z").Fill(trim); });
        // The neck goes between suit and helmet: the helmet ends at y 80 and hides the top of this
        // box, which starts at 76.
        s.Box(37, 76, 26, 12, 4).Fill(line);
        s.Path(kShell).Outlined(shell, line, 1.8f);
        // The patterns reach past the helmet, down to y 84 for instance, and the clip trims them
        // to its shape.
        s.Path(kShell).Inside([&] {
            // Ids five apart share a pattern and differ in livery: 2, 7 and 12 all take pattern 2.
            // Halves that meet in the middle run to x 50.2, a little over the axis, so that no
            // seam shows between them and their mirror images.
            s.Mirrored(50, [&] { s.Path(kPaintwork[id % std::size(kPaintwork)]).Fill(trim); });
            // Light and shade go over shell and trim alike, white near the upper left, clear in
            // between and black towards the rim.
            s.Box(0, 0, 100, 100)
                .Fill(Ink::Round({40, 24}, 62, {kWhite.WithAlpha(0.4f), kClear, kBlack.WithAlpha(0.4f)}));
        });
        constexpr std::string_view kVisor = "M 25 39 Q 50 32 75 39 Q 77 52 70 58 Q 50 63 30 58 Q 23 52 25 39";
        s.Path(kVisor).Outlined(Ink::Down(35, 61, {Darker(visor, 0.7f), visor, Lighter(visor, 0.3f)}), line, 2.2f);
        // The slanted glare runs from y 30 to 64, beyond the visor at both ends, and is cut to its
        // shape.
        s.Path(kVisor).Inside([&] {
            s.Path("M 38 30 L 46 30 L 36 64 L 28 64 Z M 49 30 L 52 30 L 42 64 L 39 64 Z").Fill(kWhite.WithAlpha(0.3f));
        });
        s.Path("M 44 69 L 44.6 74 M 50 69.5 L 50 75 M 56 69 L 55.4 74").Stroke(line, 2.4f);
    });
}

// Unlike the racer, the guide has no background and no clip. Shirt and overalls run to y 104, past
// the canvas edge at 100, so their bottom outline is not seen.
void DrawGuide(Sketch& s) {
    const Color skin = Color::Hex(0xF2B78A), hair = Color::Hex(0x4A2C1C), line = Color::Hex(0x1A1420);
    const Color overalls = Color::Hex(0x39456B);
    s.Path("M 10 104 C 11 84 24 78 39 73 L 61 73 C 76 78 89 84 90 104 Z")
        .Outlined(Lit(Color::Hex(0xFF8A2B), 60, 120), line, 1.2f);
    s.Path("M 41 62 L 59 62 L 60 74 Q 50 84 40 74 Z").Outlined(Darker(skin, 0.15f), line, 1);
    s.Path("M 27 77.5 L 34 75 L 37 89 L 63 89 L 66 75 L 73 77.5 L 70 104 L 30 104 Z")
        .Outlined(Lit(overalls, 70, 110), line, 1);
    // Buttons and ears are painted before the head, which covers the inner part of each ear from x
    // 30 on.
    s.Mirrored(50, [&] {
        s.Circle({34, 91}, 2).Outlined(kGoldMetal, line, 0.6f);
        s.Ellipse({28.5f, 46}, {4, 6}).Outlined(Darker(skin, 0.08f), line, 1);
    });
    constexpr std::string_view kHead = "M 30 28 L 70 28 L 70 50 C 70 64 60 72 50 72 C 40 72 30 64 30 50 Z";
    // Repeating the skin colour keeps the dark tone to the top of the face, as a shadow under the
    // cap.
    s.Path(kHead).Outlined(Ink::Down(28, 72, {Darker(skin, 0.16f), skin, skin, skin}), line, 1.2f);
    s.Path("M 41 58 Q 50 60 59 58 Q 57 65 50 65 Q 43 65 41 58").Outlined(kWhite, Color::Hex(0x7A2E26), 0.9f);
    s.Mirrored(50, [&] {
        s.Path("M 30 30 L 34 30 L 33 45 L 30 47 Z").Fill(hair);
        s.Path("M 37 38.5 Q 41 36 46 38").Stroke(hair, 2.2f);
        s.Ellipse({41.5f, 44.5f}, {3.4f, 3.6f}).Fill(kWhite);
        s.Circle({42, 44.8f}, 2.1f).Fill(line);
    });
    // The glints stay outside the mirrored block because light falls from one side: both sit 0.7
    // to the right of their pupils at 42 and 58. Mirroring would put the second at 57.3.
    s.Circle({42.7f, 44}, 0.7f).Circle({58.7f, 44}, 0.7f).Fill(kWhite);
    s.Ellipse({50, 51.5f}, {4, 3.2f}).Fill(Darker(skin, 0.14f));
    // The cap reaches down to y 32 and so hides the straight top of the head at 28; the brim and
    // then the badge go over it.
    s.Path("M 28 32 C 27 15 38 9 50 9 C 62 9 73 15 72 32 Z").Outlined(Lit(kLimeAccent, 4, 40), line, 1.2f);
    s.Path("M 24 34 Q 50 21 76 34 Q 72 36.5 66 35 Q 50 31.5 34 35 Q 28 36.5 24 34")
        .Outlined(Color::Hex(0x27304B), line, 1.2f);
    s.Text("<icon=wrench>", {50, 18.5f}, 12, line);
}

} // namespace

ui::Sprite AvatarPicture(int id) {
    // Keeps the id inside the table of liveries, and lets 20 and 14 share the key "avatar 14".
    id = Clamp(id, 0, kAvatarCount - 1);
    return Sketched(Format("avatar {}", id), [id](Sketch& s) { DrawRacer(s, id); });
}

std::vector<ui::Sprite> AvatarPictures() {
    std::vector<ui::Sprite> all;
    // Pushed in order of id, so a picture's position in the list is its id.
    for (int id = 0; id < kAvatarCount; ++id) all.push_back(AvatarPicture(id));
    return all;
}

ui::Sprite GuidePicture() { return Sketched("guide", 512, 512, DrawGuide); }

} // namespace ruvo::art
