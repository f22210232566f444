/*
 * Draws the cash, ingot, jewel, ticket and car that other pictures reuse. The shapes lie round the
 * origin instead of filling the canvas, so callers place them with At, choosing position, scale
 * and angle. Most begin with an outlined silhouette and then lay faces and highlights inside it.
 * They keep no state beyond the sketch they are given.
 */
#include "art/pictures/Motifs.h"

namespace ruvo::art {

void DrawCash(Sketch& s) {
    const Color green = Color::Hex(0x45C95E);
    // The silhouette gives the one dark outline round the bundle; the sides and the top are then
    // filled over it without outlines.
    s.Path("M -46 -8 L 12 -33 L 46 -14 L 46 5 L -12 33 L -46 11 Z").Outlined(green, Color::Hex(0x0B3A1D), 2.5f);
    s.Path("M -46 -8 L -12 13 L -12 33 L -46 11 Z").Fill(Color::Hex(0x1E8A42));
    s.Path("M -12 13 L 46 -14 L 46 5 L -12 33 Z").Fill(Color::Hex(0x2FAE52));
    // The sides are 20 units high, so lines at 6.5 and 13 below the top edge split the bundle into
    // roughly equal layers.
    for (const float down : {6.5f, 13.0f}) {
        s.At({0, down}, 1, 0,
             [&] { s.Path("M -45 -7.6 L -12 13 L 45 -13.6").Stroke(Color::Hex(0xC9F7C4, 0.65f), 1.3f); });
    }
    s.Path("M -46 -8 L 12 -33 L 46 -14 L -12 13 Z")
        .Fill(Ink::Along({-20, -26}, {20, 6}, {Color::Hex(0xA9F58F), green}));
    s.Path("M -35 -7.5 L 11.5 -27.6 L 35 -14.4 L -11.5 7.2 Z").Stroke(Color::Hex(0x1E8A42), 1.8f);
    s.Ellipse({0, -10.2f}, {19, 10.5f}).Fill(Color::Hex(0x1E8A42));
    // The paper band is two pieces, one on top and one down the side. They share the edge from
    // (11, 2.3) to (23, -3.3), so the band seems to fold over; move both or neither.
    s.Path("M -23 -18 L -11 -23.1 L 23 -3.3 L 11 2.3 Z").Fill(Color::Hex(0xFFFBEA));
    s.Path("M 11 2.3 L 23 -3.3 L 23 16.1 L 11 21.9 Z").Fill(Color::Hex(0xE3D9B8));
}

void DrawIngot(Sketch& s) {
    s.Path("M -33 -15 L 17 -32 L 36 -21 L 46 6 L -14 32 L -45 12 Z").Outlined(kGoldMetal, Color::Hex(0x5E3206), 2.5f);
    // The three visible faces share the corner (-14, -2) and together fill the silhouette, so
    // shifting that corner means editing all three paths and the highlight along the edges.
    s.Path("M -33 -15 L -14 -2 L -14 32 L -45 12 Z")
        .Fill(Ink::Down(-15, 32, {Color::Hex(0xEE9C12), Color::Hex(0xC26A08)}));
    s.Path("M -14 -2 L 36 -21 L 46 6 L -14 32 Z");
    s.Fill(Ink::Along({-14, 15}, {42, -7}, {Color::Hex(0xFFB81F), Color::Hex(0xFFDD5C), Color::Hex(0xF5A514)}));
    s.Path("M -33 -15 L 17 -32 L 36 -21 L -14 -2 Z")
        .Fill(Ink::Along({-24, -8}, {26, -26}, {Color::Hex(0xFFF7C2), Color::Hex(0xFFDB4D)}));
    s.Path("M 4 -8.8 L 13 -12.3 L 11 21.2 L 1 25.5 Z").Fill(kWhite.WithAlpha(0.3f));
    s.Path("M -31 -13.8 L -14 -2 L 34 -20.3 M -14 -2 L -14 29").Stroke(Color::Hex(0xFFFBE0), 1.6f);
}

void DrawJewel(Sketch& s) {
    // A triangle and its flat colour. Five facets lie above the line y = -11 and three run from it
    // to the point at (0, 42); paler ones at the upper left and the darkest at the lower right
    // suggest where the light comes from.
    struct Facet {
        std::string_view path;
        std::uint32_t rgb;
    };
    constexpr Facet kFacets[] = {
        {"M -26 -36 L -20 -11 L -46 -11 Z", 0xFF8FE3}, {"M -26 -36 L 0 -36 L -20 -11 Z", 0xFFD3F5},
        {"M 0 -36 L 20 -11 L -20 -11 Z", 0xFFA6EA},    {"M 0 -36 L 26 -36 L 20 -11 Z", 0xFF72DA},
        {"M 26 -36 L 46 -11 L 20 -11 Z", 0xE63FBE},    {"M -46 -11 L -20 -11 L 0 42 Z", 0xEE4AC6},
        {"M -20 -11 L 20 -11 L 0 42 Z", 0xFF66D6},     {"M 20 -11 L 46 -11 L 0 42 Z", 0xA81F9C},
    };
    // Filling the whole stone first puts pink, not the background, behind the joints between
    // facets.
    s.Path("M -26 -36 L 26 -36 L 46 -11 L 0 42 L -46 -11 Z").Outlined(Color::Hex(0xFF66D6), Color::Hex(0x4F0D55), 2.5f);
    for (const Facet& facet : kFacets) s.Path(facet.path).Fill(Color::Hex(facet.rgb));
    s.Path("M -44 -11 L 44 -11").Stroke(kWhite.WithAlpha(0.45f), 1.2f);
    s.Sparkle({-21, -22}, 12);
}

void DrawTicket(Sketch& s) {
    // The curves at the sides are the notches. With ends at x 42 and control points at 32, the
    // right one reaches in to (2 * 42 + 6 * 32) / 8 = 34.5, clear of the inner frame at 28.
    s.Path("M -42 -23 L 42 -23 L 42 -8 C 32 -8 32 8 42 8 L 42 23 L -42 23 L -42 8 C -32 8 -32 -8 -42 -8 Z");
    s.Outlined(Ink::Along({-40, -23}, {40, 23}, {kWhite, kSilverMetal, kWhite, Color::Hex(0x93A3C0)}),
               Color::Hex(0x39455F), 2.4f);
    s.Box(-28, -16, 56, 32, 4).Stroke(Color::Hex(0x6C7FA3), 2);
    s.Star({0, 0.8f}, 12, 5.4f).Star({-18, 0.5f}, 5, 2.3f).Star({18, 0.5f}, 5, 2.3f).Fill(Color::Hex(0x4D6CB0));
}

void DrawCarProfile(Sketch& s, Color paint) {
    const Color rubber = Color::Hex(0x0B0D14);
    // The rear wing is painted before the body, which covers its foot.
    s.Path("M -50 -25 L -39 -24.2 L -39.5 -22.8 L -44 -23 L -43 -19 L -45.5 -19 L -46.5 -23.1 L -49.5 -23.3 Z")
        .Fill(Darker(paint, 0.5f));
    constexpr std::string_view kBody =
        "M -47 -5 L -49 -12 L -48 -19 C -40 -20.5 -34 -21 -28 -23 C -18 -27.5 -4 -28.5 4 -26.5 "
        "C 10 -24.5 16 -21 21 -18.8 C 32 -18 43 -15.5 49 -11 L 50 -6 L 48 -3.4 L -40 -3.4 Z";
    s.Path(kBody).Fill(Ink::Down(-28, -3, {Lighter(paint, 0.55f), paint, paint, Darker(paint, 0.55f)}));
    // The clip cuts the wheel arches and the sill to the body, so that their dark circles do not
    // show beneath it.
    s.Path(kBody).Inside([&] {
        s.Path("M -50 -17 Q -10 -18.5 50 -11.5 Q -6 -16.5 -50 -15.6 Z").Fill(kWhite.WithAlpha(0.4f));
        s.Path("M -19 -13.5 L -12 -13 L -8 -7 L -18 -7.5 Z").Fill(Darker(paint, 0.75f));
        s.Box(-50, -5.2f, 100, 3).Circle({-29, -8}, 9.6f).Circle({30, -8}, 9.6f).Fill(rubber);
        s.Path("M 39 -14.4 L 47.5 -11.4 L 46 -10.2 L 40 -12 Z").Fill(Color::Hex(0xEAF8FF));
        s.Box(-50, -17.6f, 7, 2.2f, 1).Fill(Color::Hex(0xFF2B3D));
    });
    s.Path("M -24 -21 C -15 -25.6 -4 -26.6 3 -25 C 8 -23.2 12 -21 15.5 -18.7 Q -8 -18.6 -24 -21 Z")
        .Fill(Ink::Down(-27, -18, {Color::Hex(0x3D5A86), Color::Hex(0x0C1324)}));
    // The wheels stay outside the clip because they reach below the body, which ends at y -3.4.
    // Centre -8.2 and radius 8.2 put their lowest point at 0, the ground. The arches' radius of
    // 9.6 leaves a dark gap above the tyres.
    for (const float x : {-29.0f, 30.0f}) {
        s.Circle({x, -8.2f}, 8.2f).Fill(Color::Hex(0x181B26));
        s.Circle({x, -8.2f}, 5.9f).Outlined(rubber, kSilverMetal, 0.6f);
        s.Star({x, -8.2f}, 6.2f, 1.5f, 7).Fill(kSilverMetal);
    }
}

} // namespace ruvo::art
