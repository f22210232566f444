#pragma once

#include "art/cars/Hull.h"

namespace ruvo::art::cars {

inline constexpr Vec2 kPlateSize{0.44f, 0.105f};

/// A place on a car's nose or tail, in `Hull`'s terms.
struct FaceSpot {
    float across = 0, level = 0;
};

/// Where a model's fittings go. It costs next to nothing, so that a car can be put together without making its meshes.
/// Of a pair, the right-hand one is given.
struct CarLayout {
    FaceSpot headLampSpot, tailLampSpot;
    Vec3 headLamp, tailLamp, reverseLamp;
    Vec3 frontPlate, rearPlate; ///< the middle of the face
    std::vector<Vec3> exhausts; ///< all tips
    Vec3 roofLight;             ///< on the roof
    Vec3 head;                  ///< the driver's
    Vec3 eyes;                  ///< for his view: off the middle of the head, to clear the pillar and a high scuttle
    Vec3 steeringWheel;
    float dashboard = 0, bulkhead = 0; ///< the stations between which the cockpit is open
    float floor = 0;                   ///< its height
    float spoilerStation = 0;
    bool spoilerOnRoof = false;

    explicit CarLayout(const Hull& hull);

private:
    void PlaceLamps(const Hull& hull);
    void PlaceExhausts(const Hull& hull);
    void PlaceCockpit(const Hull& hull);
};

/// A few dozen points whose convex hull is the car, clear of the ground.
std::vector<Vec3> CollisionPoints(const Hull& hull);

} // namespace ruvo::art::cars
