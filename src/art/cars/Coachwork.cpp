#include "art/cars/Coachwork.h"

namespace ruvo::art::cars {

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
    return body;
}

Vec2 TopUv(const Hull& hull, Vec3 point) {
    return {Lerp(0.06f, 0.94f, InverseLerp(hull.nose, hull.tail, point.z)),
            kShoulderV * point.x / (hull.halfWidth - hull.design.shoulder)};
}

} // namespace ruvo::art::cars
