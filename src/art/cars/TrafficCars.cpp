/*
 * Turns a fixed table of models and paints into everyday cars ready to draw. The first call to
 * TrafficCarOfKind describes each row once and keeps the results for the rest of the program, so
 * the references it returns stay valid. Describing works out sizes, lamps and bounds at once but
 * leaves the meshes as recipes in lazy sources. The recipes for the car go through TrafficShape,
 * which bakes paint and dark glass into one solid shape, and the wreck is that same shape bent and
 * burnt.
 */
#include "art/cars/TrafficCars.h"

#include "art/cars/CarLayout.h"
#include "art/cars/WholeCar.h"
#include "art/shape/Solids.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

using namespace cars;

/// Metres within which the far car's corners become one for the distant car: a pixel or two where it takes over.
constexpr float kDistantCell = 0.25f;

struct Kind {
    int model;
    std::uint32_t paint;
    bool taxi = false;
};

// A row's place here is the kind that TrafficCarOfKind takes, and `model` indexes CarDesigns().
// The table has to stay static, since the axle and wreck recipes keep a reference to their row.
constexpr Kind kKinds[] = {{6, 0xFFC61A, true}, {3, 0xC8323A},  {17, 0xB9BEC7}, {11, 0xF0F1F3},
                           {5, 0x3F9BE0},       {26, 0x2A3550}, {15, 0x3E7A57}, {0, 0xF08A3C},
                           {16, 0x9A2F26},      {24, 0xE4E0D4}, {2, 0x8CC63F},  {1, 0x5FB6B0},
                           {18, 0x2F62C8},      {22, 0x24262B}, {9, 0xF2D88A},  {23, 0x8A4FC8}};

Shape TrafficShape(const Kind& kind, Detail detail, bool withWheels) {
    const Hull hull(CarDesigns()[kind.model]);
    const Color paint = Color::Hex(kind.paint);
    WholeCar car = withWheels ? AssembleCar(hull, detail, paint, 0, false) : AssembleBody(hull, detail, paint, false);
    car.solid.Add(car.glass.Coat({Color::Hex(0x1B2530), 0.95f}));
    if (kind.taxi) {
        const Coating sign{Color::Hex(0xFFF3C0), 0.5f, 0, 0.6f};
        car.solid.Add(Block({0.36f, 0.12f, 0.14f}, sign).Move(CarLayout(hull).roofLight + kUp * 0.05f));
    }
    return car.solid;
}

/// Sooty, dull, buckled, and sunk on its rims.
Shape Wreck(const Kind& kind) {
    Shape wreck = TrafficShape(kind, Detail::Middle, true);
    for (Shape::Vertex& vertex : wreck.vertices) {
        const Vec3 at = vertex.position;
        const Vec3 buckle{std::sin(at.z * 5 + at.y * 7), std::sin(at.x * 6 + at.z * 4), std::sin(at.x * 5 + at.y * 9)};
        const Color burnt = Lerp(Color::Hex(0x151312), Color::Hex(0x5A3622), buckle.x * buckle.y + 0.3f);
        // Both moves grow with height: the buckle is nothing at the ground and full from 0.5 m up,
        // and a point 1 m up also sinks by 0.14 m. The waves are read from `at`, the position
        // before the move.
        vertex.position += buckle * (0.045f * Clamp01(at.y * 2)) - kUp * (0.14f * at.y);
        vertex.normal = Normalized(vertex.normal + buckle * 0.2f);
        vertex.coating = {Lerp(vertex.coating.color, burnt, 0.85f), 0.1f};
    }
    return wreck;
}

TrafficCar Describe(const Kind& kind) {
    const Hull hull(CarDesigns()[kind.model]);
    const CarLayout layout(hull);
    const Vec3 size{hull.design.width, hull.design.height, hull.design.length};
    const Vec3 center{0, size.y / 2, (hull.nose + hull.tail) / 2};
    const Bounds bounds = Bounds::Around(center, size + kOne * 0.5f);
    const auto lazy = [&](Detail detail, bool withWheels) {
        return MeshSource::Lazy([=] { return TrafficShape(kind, detail, withWheels).ToMesh(); }, bounds);
    };
    const auto distant = [&] {
        return MeshSource::Lazy([=] { return TrafficShape(kind, Detail::Far, true).ToMesh().Coarsened(kDistantCell); },
                                bounds);
    };
    // The hull is built again inside, because the local one is gone by the time the recipe runs.
    const auto axle = [&kind] { return Axle(Hull(CarDesigns()[kind.model]), Detail::Middle, 0).ToMesh(); };
    const float wheel = 2 * hull.design.wheelRadius;
    return {.mesh = lazy(Detail::Middle, false),
            .lods = {{lazy(Detail::Far, true), TrafficCar::kFarFrom}, {distant(), TrafficCar::kDistantFrom}},
            .axle = MeshSource::Lazy(axle, Bounds::Around({}, Vec3{size.x, wheel, wheel} + kOne * 0.2f)),
            .axleCentres = {AxleCentre(hull, End::Front), AxleCentre(hull, End::Rear)},
            .wreck = MeshSource::Lazy([&kind] { return Wreck(kind).ToMesh(); }, bounds),
            .size = size,
            .center = center,
            .headLamp = layout.headLamp,
            .tailLamp = layout.tailLamp};
}

} // namespace

int TrafficCarKinds() { return static_cast<int>(std::size(kKinds)); }

const TrafficCar& TrafficCarOfKind(int kind) {
    static const std::vector<TrafficCar> cars = [] {
        std::vector<TrafficCar> all;
        for (const Kind& each : kKinds) all.push_back(Describe(each));
        return all;
    }();
    // The remainder comes before the absolute value: with 16 kinds, 18 and -18 both give row 2.
    return cars[std::abs(kind % Count(cars))];
}

} // namespace ruvo::art
