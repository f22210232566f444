#pragma once

#include "art/pictures/Sketch.h"

/// What several pictures share.
namespace ruvo::art {

inline constexpr Color kGoldMetal = Color::Hex(0xFFC42E);
inline constexpr Color kSilverMetal = Color::Hex(0xC3CEE0);
inline constexpr Color kBronzeMetal = Color::Hex(0xDD8A4B);
inline constexpr Color kLimeAccent = Color::Hex(0xC8FF2E);

/// Lit from above, between two heights.
inline Ink Lit(Color color, float top, float bottom) {
    return Ink::Down(top, bottom, {Lighter(color, 0.45f), color, Darker(color, 0.25f)});
}
/// Fills the path as a solid thing: lit from above, with a dark outline.
inline void Solid(Sketch& path, Color color, float top, float bottom, float outline = 2) {
    path.Outlined(Lit(color, top, bottom), Darker(color, 0.68f), outline);
}

/// Each is drawn round the origin, 100 units across.
void DrawCash(Sketch& s);
void DrawIngot(Sketch& s);
void DrawJewel(Sketch& s);
void DrawTicket(Sketch& s);
/// A sports car from the side, facing right, with the origin on the ground under its middle.
void DrawCarProfile(Sketch& s, Color paint);

} // namespace ruvo::art
