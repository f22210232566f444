#pragma once

#include <functional>

#include "art/shape/Outline.h"
#include "art/shape/Shape.h"

namespace ruvo::art::shape {

using Path = std::vector<Vec3>;

/// A smooth skin over sections that have equally many points. Sections set close together make a crease.
class Loft {
public:
    /// `outward` says which side is the front: the one that faces that way more than not.
    Loft(const std::vector<Path>& sections, Vec3 outward, const Coating& coating);

    Shape::Vertex& At(int section, int point) { return vertices_[section * points_ + point]; }
    /// The cells that pass `keep`, each named by its first section and point; all without one.
    Shape Cells(const std::function<bool(int section, int point)>& keep = {}) const;

private:
    int sections_, points_;
    std::vector<Shape::Vertex> vertices_;
};

// Solids without a position stand round the origin.

Shape Block(Vec3 size, const Coating& coating);
/// A block whose edges are bevelled, and shaded as if they were round.
Shape SoftBlock(Vec3 size, float bevel, const Coating& coating);
/// An ellipsoid at `squareness` 2, more and more like a block above.
Shape Blob(Vec3 size, float squareness, const Coating& coating, int sides = 10);
/// Turns a profile of (x, radius) points about the x axis; the front is on the left of the profile's direction. Sharp
/// bends of the profile stay sharp. A part of a turn is centred on +y.
Shape Lathe(const std::vector<Vec2>& profile, int sides, const Coating& coating, float degrees = 360);
/// Closed at both ends, along x.
Shape Cylinder(float radius, float length, int sides, const Coating& coating);
/// Open at both ends.
Shape Tube(const Path& path, float radius, const Coating& coating, int sides = 6);
/// A limb or a handle: a tapering tube with round ends.
Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Coating& coating);
/// An outline of (z, y) points, made solid between two values of x.
Shape Prism(const Outline& outline, float fromX, float toX, const Coating& coating);
/// Draws a profile along a path that runs across `axis`: x of the profile along the axis, y away from `center`. The
/// front is on the left of the profile's direction.
Shape Moulding(const Path& path, Vec3 axis, Vec3 center, const std::vector<Vec2>& profile, const Coating& coating);

} // namespace ruvo::art::shape
