/*
 * Cuts outlines out of a shape and lays, raises or sinks them on it, as seen along a view.
 * Triangles are clipped against one edge of the outline after the other in the plane of the view,
 * while their corners stay in space and get blended attributes. CutOut works on the shape's
 * present triangles, but a Stencil copies the suitable ones when it is made and takes its pieces
 * from those copies. Later changes to the surface, including the holes that Recess cuts, therefore
 * do not alter what its other methods find.
 */
#include "art/shape/Stencil.h"

namespace ruvo::art::shape {
namespace {

using Polygon = std::vector<Shape::Vertex>;

/// Cosine between a face and the view below which an outline would smear along the face.
constexpr float kMostGrazing = 0.08f;

bool IsCandidate(const Shape& shape, const Shape::Triangle& triangle, const View& view,
                 const std::function<bool(Vec3)>& where) {
    // Only the first corner is asked, so a triangle across the border of the region counts wholly
    // in or wholly out.
    if (where && !where(shape.vertices[triangle[0]].position)) return false;
    const Vec3 normal = shape.FaceNormal(triangle);
    // Scaling the limit by the length saves normalising, and rejects triangles without area, as 0
    // > 0 is false.
    return Dot(normal, view.outward) > kMostGrazing * Length(normal);
}

/// Leaves in `polygon` what lies on the left of the line; the rest goes to `right` if that is given.
void Split(Polygon& polygon, const View& view, Vec2 from, Vec2 to, Polygon* right) {
    const auto side = [&](const Shape::Vertex& corner) {
        return Cross(to - from, view.Project(corner.position) - from);
    };
    bool crosses = false;
    // A polygon that does not reach past the line stays exactly as it is. Corners on the line
    // count as left.
    for (const Shape::Vertex& corner : polygon) crosses |= side(corner) < 0;
    if (!crosses) return;

    Polygon left;
    // Cutting a convex polygon with one line adds at most one corner.
    left.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Shape::Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float sideA = side(a), sideB = side(b);
        if (sideA >= 0) left.push_back(a);
        if (sideA < 0 && right) right->push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        // With sides 3 and -1 the cut is at 3 / (3 + 1) = 0.75 of the way from a to b. The signs
        // differ here, so the divisor is never zero. Both parts get the very same vertex, which
        // leaves no crack between them.
        left.push_back(Between(a, b, sideA / (sideA - sideB)));
        if (right) right->push_back(left.back());
    }
    polygon = std::move(left);
}

/// False when nothing of the polygon is inside. What is outside is added to `rest` if that is given.
bool Clip(Polygon& polygon, const View& view, const Outline& anticlockwise, Shape* rest = nullptr) {
    // Keeps the left of every edge, so the outline must be convex and anticlockwise. Each edge
    // cuts from what the earlier ones left, so the pieces in `rest` do not overlap.
    for (size_t i = 0; i < anticlockwise.size() && polygon.size() >= 3; ++i) {
        Polygon outside;
        Split(polygon, view, anticlockwise[i], anticlockwise[(i + 1) % anticlockwise.size()],
              rest ? &outside : nullptr);
        if (outside.size() >= 3) rest->AddFace(outside);
    }
    return polygon.size() >= 3 && anticlockwise.size() >= 3;
}

} // namespace

Shape CutOut(Shape& shape, const View& view, const Outline& outline, const std::function<bool(Vec3)>& where) {
    const Outline edges = Anticlockwise(outline);
    const Extent reach(edges);
    // New triangles are gathered apart, since the shape's own list must not grow while erase_if
    // walks it.
    Shape inside, leftovers;
    std::erase_if(shape.triangles, [&](const Shape::Triangle& triangle) {
        Extent extent;
        for (const std::uint32_t index : triangle) extent.Include(view.Project(shape.vertices[index].position));
        // The extents are a cheap first test; Clip settles what really overlaps.
        if (!extent.Touches(reach) || !IsCandidate(shape, triangle, view, where)) return false;
        Polygon polygon{shape.vertices[triangle[0]], shape.vertices[triangle[1]], shape.vertices[triangle[2]]};
        Shape rest;
        // `rest` belongs to one triangle and is dropped here, so a triangle that the outline
        // misses stays whole instead of being replaced by its fragments.
        if (!Clip(polygon, view, edges, &rest)) return false;
        inside.AddFace(polygon);
        leftovers.Add(rest);
        return true;
    });
    // Puts back the parts round the hole. The vertices of the removed triangles stay in the list
    // until Compact is called.
    shape.Add(leftovers);
    return inside;
}

Stencil::Stencil(Shape& surface, Shape& target, const View& view, std::function<bool(Vec3)> where)
    : surface_(surface), target_(target), view_(view), where_(std::move(where)) {
    for (const Shape::Triangle& triangle : surface.triangles) {
        // Uses the member because the parameter has been moved from by now.
        if (!IsCandidate(surface, triangle, view, where_)) continue;
        Facet& facet = facets_.emplace_back();
        for (size_t i = 0; i < 3; ++i) {
            facet.corners[i] = surface.vertices[triangle[i]];
            facet.extent.Include(view.Project(facet.corners[i].position));
        }
    }
}

void Stencil::ForEachPiece(const Outline& anticlockwise, const std::function<void(Polygon&)>& use) const {
    const Extent reach(anticlockwise);
    Polygon polygon;
    for (const Facet& facet : facets_) {
        if (!facet.extent.Touches(reach)) continue;
        // A fresh copy for every facet, so `use` is free to change the polygon.
        polygon.assign(facet.corners.begin(), facet.corners.end());
        if (Clip(polygon, view_, anticlockwise)) use(polygon);
    }
}

void Stencil::Patch(const Outline& outline, const Coating& coating, float lift) const {
    ForEachPiece(Anticlockwise(outline), [&](Polygon& piece) {
        for (Shape::Vertex& corner : piece) {
            // A positive lift follows the surface's own normals and so hugs a curve; a negative
            // one sinks straight against the view.
            corner.position += (lift > 0 ? corner.normal : view_.outward) * lift;
            corner.coating = coating;
        }
        target_.AddFace(piece);
    });
}

void Stencil::Extrude(const Outline& outline, const Coating& cap, const Coating& walls, float distance) const {
    const Outline edges = Anticlockwise(outline);
    const Vec3 shift = view_.outward * distance;
    ForEachPiece(edges, [&](Polygon& piece) {
        for (size_t e = 0; e < edges.size(); ++e) {
            const Vec2 along = Normalized(edges[(e + 1) % edges.size()] - edges[e]);
            // As `along` has unit length, the product is the distance from the line of the edge.
            // Only piece edges on the outline get a wall; those where two facets meet lie inside
            // it and get none.
            const auto onEdge = [&](Vec3 p) { return std::abs(Cross(along, view_.Project(p) - edges[e])) < 1e-4f; };
            // The right of the edge, which is outside. A negative distance turns it round, since
            // the walls of a recess face inwards.
            const Vec3 facing = (view_.across * along.y - view_.up * along.x) * Sign1(distance);
            for (size_t i = 0; i < piece.size(); ++i) {
                const Vec3 a = piece[i].position, b = piece[(i + 1) % piece.size()].position;
                if (onEdge(a) && onEdge(b)) target_.AddFace({a, b, b + shift, a + shift}, facing, walls);
            }
        }
        // Must follow the walls, which start from the corners' places on the surface.
        for (Shape::Vertex& corner : piece) {
            corner.position += shift;
            corner.coating = cap;
        }
        target_.AddFace(piece);
    });
}

void Stencil::Raise(const Outline& outline, const Coating& coating, float height) const {
    Extrude(outline, coating, coating, height);
}

void Stencil::Recess(const Outline& outline, const Coating& floor, const Coating& walls, float depth) const {
    // Opens the surface, which would otherwise cover the recess. The cut pieces are not needed, as
    // Extrude works from the stencil's copies.
    CutOut(surface_, view_, outline, where_);
    Extrude(outline, floor, walls, -depth);
}

Shape::Vertex Stencil::Hit(Vec2 point) const {
    constexpr Vec2 kPinhead{1e-4f, 1e-4f};
    Shape::Vertex best;
    float nearest = -1e9f;
    const auto offer = [&](const Shape::Vertex& vertex, float nearness) {
        if (nearness <= nearest) return;
        nearest = nearness;
        best = vertex;
    };
    // Clipping to a tiny square finds the surface under the point; where several facets lie there,
    // the one furthest towards the viewer wins.
    ForEachPiece(Rectangle(point - kPinhead, point + kPinhead),
                 [&](Polygon& piece) { offer(piece[0], Dot(piece[0].position, view_.outward)); });
    if (nearest > -1e9f) return best;
    // Nothing lies under the point, so the corner closest to it in the view is taken. Distances
    // are negated because `offer` keeps the largest value.
    for (const Facet& facet : facets_) {
        for (const Shape::Vertex& corner : facet.corners)
            offer(corner, -Distance(view_.Project(corner.position), point));
    }
    return best;
}

} // namespace ruvo::art::shape
