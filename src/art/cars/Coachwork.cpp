#include "art/cars/Coachwork.h"

namespace ruvo::art::cars {

void Coachwork::ShutLines(const View& view, const std::vector<std::vector<Vec2>>& lines) {
    constexpr float kGap = 0.008f;
    // From behind, the rear of the front wings is in sight too.
    const Stencil on(skin, paint, view, [&](Vec3 at) { return view.outward.z >= 0 || at.z < hull.rearAxle; });
    for (const std::vector<Vec2>& line : lines) {
        for (size_t i = 1; i < line.size(); ++i) on.Patch(Stroke(line[i - 1], line[i], kGap), kShutLine, Layer(0));
    }
}

CarBody BuildBody(const Hull& hull, Detail detail) {
    const CarLayout layout(hull);
    Coachwork car{hull, hull.design, layout, detail};
    for (const auto step : {AddSkin, AddCabin, AddFlank, AddHeadLamps, AddTailLamps, AddNose, AddTail, AddExtras}) {
        step(car);
    }
    CarBody body;
    body.paint.AddPair(car.skin.Add(car.paint).Compact());
    body.trim.AddPair(car.trim.Compact()).Add(car.single);
    body.glass.AddPair(car.glass.Compact());
    body.inside.AddPair(car.inside.Compact());
    // What was cut from the paint must not keep its place in a pattern.
    for (Shape* unpainted : {&body.trim, &body.glass, &body.inside}) {
        for (Shape::Vertex& vertex : unpainted->vertices) vertex.uv = {};
    }
    return body;
}

Vec2 TopUv(const Hull& hull, Vec3 point) {
    return {Lerp(0.06f, 0.94f, InverseLerp(hull.nose, hull.tail, point.z)),
            kShoulderV * point.x / (hull.halfWidth - hull.design.shoulder)};
}

} // namespace ruvo::art::cars
