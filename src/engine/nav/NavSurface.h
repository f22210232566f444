#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ruvo {

/// The kinds of ground that an agent can be limited to.
enum class NavArea {
    Walkable, ///< the race tracks
    Open,     ///< any other ground that cars drive on
};

using NavAreaMask = std::uint16_t;
inline constexpr NavAreaMask kAllNavAreas = 0xFFFF;
constexpr NavAreaMask NavAreaBit(NavArea area) { return static_cast<NavAreaMask>(1 << static_cast<int>(area)); }

/// Drivable ground for the navigation mesh, in world coordinates and with either winding. Leave holes where buildings
/// stand: paths keep 2 m from every edge. Surfaces that meet or overlap are joined, and steep triangles act as walls.
///
/// Nothing is built until an agent asks for a path, and then only the tiles around that path.
class NavSurface final : public Component {
public:
    NavSurface(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, NavArea area)
        : vertices_(std::move(vertices)), indices_(std::move(indices)), area_(area) {}

    /// Hands the triangles to the scene's mesh, which keeps them until the scene ends.
    void OnCreate() override;

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    NavArea area_;
};

} // namespace ruvo
