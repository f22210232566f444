#pragma once

#include "art/shape/Shape.h"

namespace ruvo::art::cars {

using namespace shape;

/// How finely a mesh is made: for a few metres away, for across a junction, for the end of the street.
enum class Detail { Near, Middle, Far };

/// White, so that the material gives it its colour.
inline constexpr Coating kPaint{kWhite, 1, 1};
/// The gap between two panels, as dark paint.
inline constexpr Coating kShutLine{{0.56f, 0.56f, 0.56f}, 0.7f};

inline constexpr Coating kVoid{Color::Hex(0x060607), 0};
inline constexpr Coating kPlastic{Color::Hex(0x222327), 0.3f};
inline constexpr Coating kGlossBlack{Color::Hex(0x0E0F12), 0.8f};
inline constexpr Coating kGraphite{Color::Hex(0x3B3E45), 0.6f, 0.3f};
inline constexpr Coating kAlloy{Color::Hex(0xB4B8BF), 0.65f, 0.55f};
inline constexpr Coating kChrome{Color::Hex(0xE6E9EE), 0.9f, 0.7f};
inline constexpr Coating kRubber{Color::Hex(0x232325), 0.18f};
inline constexpr Coating kPale{Color::Hex(0xECECE8), 0.8f};

inline constexpr Coating kLampWhite{Color::Hex(0xF2F7FF), 0.8f, 0, 0.85f};
inline constexpr Coating kLampLens{Color::Hex(0xB9C8D8), 0.9f, 0.3f, 0.3f};
inline constexpr Coating kLampAmber{Color::Hex(0xFF9A1A), 0.8f, 0, 0.45f};
inline constexpr Coating kLampRed{Color::Hex(0xFF1A14), 0.8f, 0, 0.7f};
inline constexpr Coating kLampDarkRed{Color::Hex(0x6E0709), 0.9f, 0, 0.15f};

/// How far the layers of a patch float above the body, so that each wins against those below.
constexpr float Layer(int layer) { return 0.0015f + 0.0025f * layer; }

} // namespace ruvo::art::cars
