#pragma once

#include "engine/render/Mesh.h"

/// The garage is an eight-sided hall round the stand. Each side is a bay, furnished for one kind of work. A bay is
/// modelled with its wall in the plane z = 0 and the hall on +z.
namespace ruvo::art::garage {

inline constexpr int kBayCount = 8;
inline constexpr float kWallDistance = 12.5f; ///< from the stand's middle
inline constexpr float kHallHeight = 7;
inline constexpr float kBayWidth = 10.36f;
/// The sign hangs over the workbench, which the main menu shows behind the car, clear of its tiles.
inline constexpr int kSignBay = 1;
inline constexpr float kSignHeight = 3.6f;
inline constexpr Color kNeon = Color::Hex(0xC8FF2E);

/// Where a bay stands: bay 0 is behind the car, and they count towards its left.
inline Quat BayRotation(int bay) { return Quat::FromEuler(0, bay * 360.0f / kBayCount, 0); }
inline Vec3 InBay(int bay, Vec3 point) { return BayRotation(bay) * (point - kForward * kWallDistance); }

/// Floor, stand and markings, all level; for a glossy material.
Mesh Floor();
/// Walls, ceiling and lamps, with their light painted on; for an unlit material.
Mesh Shell();
/// What stands in one bay; for `Material::ByVertex()`.
Mesh Furnishings(int bay);

} // namespace ruvo::art::garage
