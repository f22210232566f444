/*
 * Draws four car parts for the garage: a spray can, a window, a headlight and a police light. Each
 * has a drawing function that a public one hands to Sketched with a fixed key. Glows and beams are
 * painted first and fade to transparent, so the solid parts laid over them hide where they start.
 */
#include "art/pictures/GaragePictures.h"

#include "art/pictures/Motifs.h"

namespace ruvo::art {
namespace {

constexpr Color kSteel = Color::Hex(0xB4BFD4);
constexpr Color kRed = Color::Hex(0xF5423C);
constexpr Color kBlue = Color::Hex(0x2F8CF0);

void DrawSprayCan(Sketch& s) {
    // The spray narrows to a point beside the nozzle of the tilted can and has faded out by x 96.
    s.Polygon({{48, 17}, {96, 2}, {96, 44}}).Fill(Ink::Along({48, 17}, {96, 22}, {kRed, kRed.WithAlpha(0)}));
    // The can is built upright round its own origin, then tilted by 10 degrees. The heights passed
    // to Solid are in these local units too, so the shading tilts with it.
    s.At({38, 56}, 1, 10, [&] {
        Solid(s.Box(-5, -44, 10, 12, 2), kWhite, -44, -32, 1.4f);
        Solid(s.Path("M -19 -20 Q -17 -35 0 -35 Q 17 -35 19 -20 Z"), kSteel, -35, -20, 1.6f);
        Solid(s.Box(-19, -21, 38, 59, 5), kRed, -21, 38, 1.8f);
        s.Path("M -19 -4 L 19 -10 L 19 10 L -19 16 Z").Fill(kWhite.WithAlpha(0.92f));
        s.Box(-14, -16, 4, 48, 2).Fill(kWhite.WithAlpha(0.35f));
    });
}

void DrawCarWindow(Sketch& s) {
    constexpr std::string_view kGlass = "M 17 54 L 41 24 Q 44 21 49 21 L 84 21 L 84 54 Z";
    Solid(s.Path("M 6 56 L 36 19 Q 40 14 47 14 L 91 14 L 91 86 L 12 86 Q 6 86 6 80 Z"), Color::Hex(0xFF8A2B), 14, 86);
    // The glare strokes run from y 58 to 18 while the glass spans 54 to 21; the clip cuts off
    // their ends.
    s.Path(kGlass).Inside([&] {
        s.Path(kGlass).Fill(Ink::Down(21, 54, {Color::Hex(0x14356E), Color::Hex(0x5CD2FF)}));
        s.Path("M 44 58 L 68 18 M 58 58 L 82 18").Stroke(kWhite.WithAlpha(0.45f), 5);
    });
    Solid(s.Box(66, 62, 17, 5, 2.5f), kSteel, 62, 67, 1);
}

void DrawHeadlight(Sketch& s) {
    constexpr Color kBeam = Color::Hex(0xFFE66B);
    // The beam's near edge at x 46 disappears under the casing and the lens.
    s.Polygon({{46, 27}, {99, 8}, {99, 92}, {46, 73}})
        .Fill(Ink::Along({46, 50}, {99, 50}, {kBeam, kBeam.WithAlpha(0)}));
    Solid(s.Path("M 48 22 C 18 22 6 36 6 50 C 6 64 18 78 48 78 Z"), kSteel, 22, 78);
    s.Ellipse({48, 50}, {10, 28}).Outlined(Ink::Round({48, 50}, 28, {kWhite, kBeam}), Darker(kSteel), 2);
    s.Sparkle({52, 42}, 13);
}

void DrawPoliceLight(Sketch& s) {
    // Each glow reaches zero alpha exactly at its radius of 28, which avoids a visible rim.
    s.Circle({28, 46}, 28).Fill(Ink::Round({28, 46}, 28, {kRed, kRed.WithAlpha(0)}));
    s.Circle({72, 46}, 28).Fill(Ink::Round({72, 46}, 28, {kBlue, kBlue.WithAlpha(0)}));
    Solid(s.Box(6, 60, 88, 10, 4), Color::Hex(0x4A5670), 60, 70, 1.6f);
    Solid(s.Box(10, 37, 33, 23, 7), kRed, 37, 60, 1.6f);
    Solid(s.Box(57, 37, 33, 23, 7), kBlue, 37, 60, 1.6f);
    Solid(s.Box(43, 39, 14, 21, 2), kWhite, 39, 60, 1.6f);
    s.Sparkle({24, 42}, 11);
    s.Sparkle({77, 42}, 11);
}

} // namespace

ui::Sprite SprayCanPicture() { return Sketched("spray can", DrawSprayCan); }
ui::Sprite CarWindowPicture() { return Sketched("car window", DrawCarWindow); }
ui::Sprite HeadlightPicture() { return Sketched("headlight", DrawHeadlight); }
ui::Sprite PoliceLightPicture() { return Sketched("police light", DrawPoliceLight); }

} // namespace ruvo::art
