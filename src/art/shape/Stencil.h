#pragma once

#include <functional>

#include "art/shape/Outline.h"
#include "art/shape/Shape.h"

namespace ruvo::art::shape {

/// A way of looking at a shape without perspective, which gives every point flat coordinates.
struct View {
    Vec3 across, up;
    Vec3 outward; ///< towards the viewer
    Vec3 origin = {};

    Vec2 Project(Vec3 point) const { return {Dot(point - origin, across), Dot(point - origin, up)}; }
};

inline constexpr View kFromFront{kRight, kUp, kForward};
inline constexpr View kFromBehind{kRight, kUp, -kForward};
inline constexpr View kFromRight{kForward, kUp, kRight};
inline constexpr View kFromAbove{kRight, kForward, kUp};

/// Takes what lies inside the outline and faces the viewer out of the shape, and returns it. Only triangles whose first
/// corner passes `where` are cut.
Shape CutOut(Shape& shape, const View& view, const Outline& outline, const std::function<bool(Vec3)>& where = {});

/// Draws flat outlines onto a curved surface: every patch follows the surface exactly.
class Stencil {
public:
    /// Works on the triangles that face the viewer and whose first corner passes `where`. Patches go to `target`.
    Stencil(Shape& surface, Shape& target, const View& view, std::function<bool(Vec3)> where = {});

    /// A patch that floats `lift` metres above the surface.
    void Patch(const Outline& outline, const Coating& coating, float lift) const;
    /// A patch with walls down to the surface.
    void Raise(const Outline& outline, const Coating& coating, float height) const;
    /// Cuts a hole into the surface, and lines it. Later patches still follow the uncut surface.
    void Recess(const Outline& outline, const Coating& floor, const Coating& walls, float depth) const;
    /// Where the surface lies behind a point; at the nearest corner when the point misses it.
    Shape::Vertex Hit(Vec2 point) const;

private:
    struct Facet {
        std::array<Shape::Vertex, 3> corners;
        Extent extent;
    };

    /// The surface inside the outline, moved towards the viewer, with walls where it meets the outline.
    void Extrude(const Outline& outline, const Coating& cap, const Coating& walls, float distance) const;
    void ForEachPiece(const Outline& anticlockwise, const std::function<void(std::vector<Shape::Vertex>&)>& use) const;

    Shape& surface_;
    Shape& target_;
    View view_;
    std::function<bool(Vec3)> where_;
    std::vector<Facet> facets_;
};

} // namespace ruvo::art::shape
