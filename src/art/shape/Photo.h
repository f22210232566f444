#pragma once

#include "art/shape/Shape.h"
#include "engine/render/Image.h"

namespace ruvo::art::shape {

/// A studio picture of some shapes on a clear ground, framed to fit. It is drawn in memory, so it needs no window.
struct Photo {
    Shape solid;
    Shape glass;      ///< seen through; the alpha of its colour is its density
    float yaw = 0;    ///< of the viewer round the subject: 0 is on +z, 90 on +x
    float pitch = 10; ///< above the horizon
    Vec2 shadow;      ///< x and z size of a soft shadow on the ground; zero for none
    Vec3 shadowCenter;
    const Image* livery = nullptr; ///< its alpha lays `liveryColor` on whatever has a uv
    Color liveryColor;

    Image Take(int width, int height) const;
};

} // namespace ruvo::art::shape
