#pragma once

#include "art/cars/CarDesign.h"
#include "art/cars/Coatings.h"

namespace ruvo::art::cars {

enum class End { Rear = -1, Front = 1 };

/// The right half of a model's surfaces, as formulas, in the car's axes. A `station` is a place along the car: the z
/// that a point has before the ends are raked and the screens bowed. A `level` runs from 0 at the sill to 1 at the
/// shoulder's top, and `across` from 0 on the centre line to 1 at that same edge.
class Hull {
public:
    const CarDesign& design;
    const float halfWidth, frontAxle, rearAxle, nose, tail;
    const float cowl, cabinEnd; ///< stations
    const float archRadius;

    explicit Hull(const CarDesign& carDesign);

    float Station(float share) const { return nose - share * design.length; }
    /// The station at which the body has narrowed to `across` of its width.
    float CornerStation(End end, float across) const;

    Vec3 Wall(float station, float level) const;
    /// The wall at the nose or the tail.
    Vec3 Face(End end, float across, float level) const { return Wall(CornerStation(end, across), level); }
    Vec3 FaceNormal(End end, float across, float level) const;
    /// Bonnet and boot lid; it also runs on under the cabin.
    Vec3 Lid(float station, float across) const;

    /// The roof's edge seen from the side, as (station, y) from the foot of the windscreen to the end of the cabin.
    std::vector<Vec2> RoofLine(Detail detail) const;
    /// Above such a point: the cabin's side, `rise` 0..1 from the body to the roof's edge, and its top.
    Vec3 CabinSide(Vec2 roofPoint, float rise) const;
    Vec3 CabinTop(Vec2 roofPoint, float across) const;
    /// The cabin's top at any station.
    Vec3 Roof(float station, float across) const;

    Vec3 Hub(End end) const;

    /// The level at which the shoulder starts to turn in.
    static constexpr float kShoulderLevel = 0.78f;

private:
    float CornerLength(End end) const;
    float PlanShare(float station) const;
    float BeltHeight(float station) const;
    float Haunch(float station) const;
    float FlankInset(float station, float level) const;
    float EndShift(float station, float x, float level) const;
    float Bow(float station) const;

    std::vector<Vec2> roofLine_;
};

} // namespace ruvo::art::cars
