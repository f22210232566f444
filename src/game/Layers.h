#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// The layers of the game's objects, for contacts, rays and cameras.
namespace Layers {

inline constexpr int kDefault = 0;     ///< buildings and other plain solids; trigger volumes
inline constexpr int kGround = 8;      ///< whatever cars stand on: roads, terrain, ramps, bridges
inline constexpr int kNavWalls = 9;    ///< barriers and house fronts that computer drivers steer away from
inline constexpr int kLanePoints = 10; ///< the small triggers on the traffic lanes' points
inline constexpr int kMiniMap = 11;    ///< seen by the minimap's camera alone
inline constexpr int kSoccerBall = 12;
inline constexpr int kCurrentCar = 18; ///< the player's car
inline constexpr int kFakeCar = 19;    ///< traffic and parked cars
inline constexpr int kOpponent = 25;   ///< computer-driven and police cars
inline constexpr int kAssetProbs = 27; ///< street props; racing cars pass through them
inline constexpr int kOverhangs = 28;  ///< awnings and signs over the pavement: they block sight lines alone

inline constexpr LayerMask kGroundMask = LayerBit(kGround);
/// Everything that stands still and is solid.
inline constexpr LayerMask kSceneryMask = LayerBit(kDefault) | kGroundMask | LayerBit(kNavWalls);
inline constexpr LayerMask kCarsMask = LayerBit(kCurrentCar) | LayerBit(kOpponent) | LayerBit(kFakeCar);
/// What a chase camera keeps out from between itself and the car.
inline constexpr LayerMask kSightMask = kSceneryMask | kCarsMask | LayerBit(kAssetProbs) | LayerBit(kOverhangs);

} // namespace Layers

/// The tags by which contacts tell bodies apart.
namespace Tags {

inline constexpr const char* kCurrentCar = "CurrentCar"; ///< the player's car
inline constexpr const char* kOpponent = "Opponent";     ///< computer-driven, police and remote cars
inline constexpr const char* kFakeCar = "FakeCar";       ///< traffic
inline constexpr const char* kSoccerBall = "SoccerBall";
inline constexpr const char* kZip = "Zip"; ///< what may not be touched while parking

} // namespace Tags

/// Names of the physics materials that tyres tell apart. Any other counts as asphalt.
namespace Grounds {

inline constexpr const char* kGrass = "Grass";
inline constexpr const char* kSand = "Sand";

} // namespace Grounds
} // namespace ruvo
