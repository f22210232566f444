#pragma once

#include "engine/render/Handles.h"

/// What the interface and the scenes need of the cars' art, short of whole cars. Textures are painted when they are
/// first drawn, so asking for all of them costs nothing. An id out of range gives null.
namespace ruvo::art {

inline constexpr int kCarModelCount = 70;

enum class CarPart { Pattern, Decal, Rim, Caliper, Spoiler, Interior, SteeringWheel };

constexpr int CarPartCount(CarPart part) {
    constexpr int kCounts[] = {9, 8, 30, 6, 20, 10, 5};
    return kCounts[static_cast<int>(part)];
}

/// The model in its showroom colour, from the front quarter, on a clear ground; twice as wide as it is high.
TexturePtr CarPicture(int id);
/// The same in white, to be tinted with any paint.
TexturePtr WhiteCarPicture(int id);
/// Square, on a clear ground. Later ids are the fancier ones.
TexturePtr CarPartPicture(CarPart part, int id);

/// For the body material's "_DiffuseTex", "_2Decal" and "_OcclusionMap".
TexturePtr CarPatternTexture(int id);
TexturePtr CarDecalTexture(int id);
TexturePtr CarOcclusionTexture(int carId);

} // namespace ruvo::art
