#pragma once

#include "art/cars/Hull.h"

namespace ruvo::art::cars {

/// A car with its wheels on and its colours in the vertices, for pictures and for traffic.
struct WholeCar {
    Shape solid, glass;
};

/// `furnished` adds what is seen through the windows.
WholeCar AssembleCar(const Hull& hull, Detail detail, Color paint, int rim, bool furnished);
/// The same without its wheels, and a pair of these round the middle of their axle.
WholeCar AssembleBody(const Hull& hull, Detail detail, Color paint, bool furnished);
Shape Axle(const Hull& hull, Detail detail, int rim);
inline Vec3 AxleCentre(const Hull& hull, End end) { return hull.Hub(end) * Vec3{0, 1, 1}; }
/// A coarse car, to cast the shadow of the real one.
Shape Silhouette(const Hull& hull);

/// How large a model's rims are, and how far their face lies from the middle of the wheel.
inline float RimRadius(const CarDesign& design) { return design.wheelRadius * design.rimShare; }
inline float RimOffset(const CarDesign& design) { return design.tyreWidth / 2 - 0.004f; }
Shape TyreOf(const CarDesign& design, Detail detail);

/// A lacquer of that colour, and the metal of a rim, in place of the materials that a real car has.
Shape Lacquered(Shape shape, Color color, float metal = 0.2f);

} // namespace ruvo::art::cars
