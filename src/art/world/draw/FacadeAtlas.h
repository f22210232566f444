#pragma once

#include "engine/render/Image.h"

/// One picture of all walls: a row for each storey, eight bays across, repeating sideways. Walls are near white and
/// take their colour from the vertices; the alpha marks glass.
namespace ruvo::art {

enum class Facade {
    Glass,
    Ribbon,
    Piers,
    Flats,
    Brick,
    Shutters,
    Hotel,
    Cottage,
    Shop,
    Lobby,
    Arcade,
    Shed,
    Ribbed,
    Crowd
};

struct FacadeStyle {
    int firstRow, rows;
    float bay, storey; ///< metres
};

inline constexpr int kFacadeBays = 8;
inline constexpr int kFacadeRows = 32;
/// A spot of bare white wall.
inline constexpr Vec2 kBareWall{3.0f / 512, (12 * 64 + 30.0f) / 2048};

const FacadeStyle& StyleOf(Facade facade);
Image PaintFacades();
Image PaintLitWindows();

} // namespace ruvo::art
