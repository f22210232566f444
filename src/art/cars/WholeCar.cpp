/*
 * Puts whole cars together from bodywork, furnishings and wheels, with the colours written
 * straight into the vertices. AssembleCar calls AssembleBody, then builds one axle and stands a
 * copy of it at each end of the car. Axle is laid out round its own middle, so that it can be
 * turned there and then moved to its AxleCentre. Silhouette folds such a car into a single shape.
 */
#include "art/cars/WholeCar.h"

#include "art/cars/Accessories.h"
#include "art/cars/Coachwork.h"
#include "art/cars/Cockpit.h"
#include "art/cars/Wheels.h"

namespace ruvo::art::cars {

Shape TyreOf(const CarDesign& design, Detail detail) {
    return Tyre(design.wheelRadius, design.tyreWidth, RimRadius(design), design.Has(Extra::knobblyTyres), detail);
}

Shape Lacquered(Shape shape, Color color, float metal) {
    // The colour multiplies what is there, so white parts take it whole and black parts stay
    // black.
    for (Shape::Vertex& vertex : shape.vertices) vertex.coating = {vertex.coating.color * color, 0.9f, metal};
    return shape;
}

WholeCar AssembleBody(const Hull& hull, Detail detail, Color paint, bool furnished) {
    constexpr Coating kWindow{Color::Hex(0x141C26, 0.72f), 1};
    const CarDesign& design = hull.design;
    CarBody body = BuildBody(hull, detail);
    WholeCar car{Lacquered(std::move(body.paint), paint).Add(body.trim), body.glass.Coat(kWindow)};
    if (furnished) {
        const CarLayout layout(hull);
        car.solid.Add(body.inside).Add(Seats(hull, 0, detail)).Add(Dashboard(hull, 0));
        car.solid.Add(SteeringWheel(2).Turn(kSteeringWheelTilt).Move(layout.steeringWheel));
    }
    // A negative `spoiler` means that the design has none.
    if (design.spoiler >= 0 && detail != Detail::Far) {
        Spoiler spoiler = SpoilerFor(hull, design.spoiler);
        car.solid.Add(Lacquered(spoiler.painted, paint)).Add(spoiler.black.Coat(kGlossBlack));
    }
    return car;
}

Shape Axle(const Hull& hull, Detail detail, int rim) {
    const CarDesign& design = hull.design;
    Shape face = Lacquered(Rim(rim, detail), kChrome.color, 0.6f);
    if (detail == Detail::Near) face.Add(BrakeDisc()).Add(Lacquered(Caliper(2), kLampRed.color).Turn(-70));
    // Rims are made with radius 1, so they are scaled before they are moved; the other way round
    // would scale the offset as well.
    Shape wheel = TyreOf(design, detail).Add(face.Scale(kOne * RimRadius(design)).Move(kRight * RimOffset(design)));
    // From afar the arches are only painted on, so the wheels must stand proud of them.
    const float proud = detail == Detail::Far ? 0.03f : 0;
    return Shape().AddPair(wheel.Move(kRight * (hull.Hub(End::Front).x + proud)));
}

WholeCar AssembleCar(const Hull& hull, Detail detail, Color paint, int rim, bool furnished) {
    WholeCar car = AssembleBody(hull, detail, paint, furnished);
    const Shape axle = Axle(hull, detail, rim);
    for (const End end : {End::Front, End::Rear}) car.solid.Add(Shape(axle).Move(AxleCentre(hull, end)));
    return car;
}

Shape Silhouette(const Hull& hull) {
    const WholeCar car = AssembleCar(hull, Detail::Far, kWhite, 0, false);
    // Slightly reduced in width and length, so that it stays within the body it stands for.
    return Shape(car.solid).Add(car.glass).Scale({0.97f, 1, 0.99f});
}

} // namespace ruvo::art::cars
