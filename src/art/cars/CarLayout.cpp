/*
 * Works out from a hull where a car's lamps, plates, exhaust tips, roof light, spoiler and driver
 * go, and which points outline the car for collisions. The constructor runs three placing steps,
 * none of which needs another's results, and then sets the plates, roof light and spoiler itself.
 * Stations rise towards the nose, so the smaller of two stations is the one further back.
 */
#include "art/cars/CarLayout.h"

namespace ruvo::art::cars {
namespace {

FaceSpot HeadLampSpot(const CarDesign& design) {
    // With a nose height of 0.62 and a clearance of 0.16 the difference is 0.46, which counts as
    // low and lifts round lamps from level 0.72 to 0.86.
    const bool lowNose = design.noseHeight - design.clearance < 0.48f;
    switch (design.headLamps) {
    case HeadLamps::block:
    case HeadLamps::twin: return {0.68f, 0.72f};
    case HeadLamps::round: return {0.72f, lowNose ? 0.86f : 0.72f};
    case HeadLamps::stack: return {0.78f, 0.7f};
    case HeadLamps::drop: return {0.78f, 0.97f};
    default: return {0.73f, lowNose ? 0.92f : 0.8f};
    }
}

} // namespace

CarLayout::CarLayout(const Hull& hull) {
    const CarDesign& design = hull.design;
    PlaceLamps(hull);
    PlaceExhausts(hull);
    PlaceCockpit(hull);

    const bool barBumper = design.bumper == Bumper::chrome || design.bumper == Bumper::rugged;
    frontPlate = hull.Face(End::Front, 0, barBumper ? 0.3f : 0.36f) + kForward * (barBumper ? 0.075f : 0.014f);
    rearPlate = hull.Face(End::Rear, 0, barBumper ? 0.3f : 0.42f) - kForward * (barBumper ? 0.075f : 0.014f);

    const bool open = design.Has(Extra::openTop);
    const float roofMiddle = hull.Station(Lerp(design.roofFront, design.roofRear, 0.35f));
    roofLight = hull.Roof(open ? hull.RoofLine(Detail::Far)[1].x : roofMiddle, 0);
    spoilerOnRoof = !open && design.cabinEnd > 0.94f;
    spoilerStation = spoilerOnRoof ? hull.Station(design.roofRear) + 0.1f : hull.tail + 0.17f;
    // A bed overrides either station chosen above, so this has to come last.
    if (design.Has(Extra::bed)) spoilerStation = hull.tail + 0.05f;
}

void CarLayout::PlaceLamps(const Hull& hull) {
    constexpr float kClear = 0.04f;
    headLampSpot = HeadLampSpot(hull.design);
    tailLampSpot = hull.design.tailLamps == TailLamps::upright ? FaceSpot{0.86f, 0.7f} : FaceSpot{0.7f, 0.76f};
    headLamp = hull.Face(End::Front, headLampSpot.across, headLampSpot.level) + kForward * kClear;
    tailLamp = hull.Face(End::Rear, tailLampSpot.across, tailLampSpot.level) - kForward * kClear;
    reverseLamp = hull.Face(End::Rear, 0.42f, 0.43f) - kForward * kClear;
}

void CarLayout::PlaceExhausts(const Hull& hull) {
    const auto tip = [&hull](float across, float level) {
        return hull.Face(End::Rear, across, level) - kForward * 0.06f;
    };
    // Negating x mirrors the tip, so each pair is stored right first, then left.
    const auto addPair = [this](Vec3 right) { exhausts.insert(exhausts.end(), {right, right * Vec3{-1, 1, 1}}); };
    switch (hull.design.exhaust) {
    case Exhaust::single: exhausts.push_back(tip(0.6f, 0.05f)); break;
    case Exhaust::twin: addPair(tip(0.66f, 0.1f)); break;
    case Exhaust::center: addPair(tip(0.07f, 0.2f)); break;
    case Exhaust::quad:
        addPair(tip(0.56f, 0.11f));
        addPair(tip(0.68f, 0.11f));
        break;
    }
}

void CarLayout::PlaceCockpit(const Hull& hull) {
    const CarDesign& design = hull.design;
    // Min picks the place further back, which keeps the head behind both the front of the roof and
    // the cowl.
    const float headStation = Min(hull.Station(design.roofFront) - 0.3f, hull.cowl - 0.95f);
    const float x = -Min(0.37f, hull.CabinSide({headStation, design.height}, 1).x * 0.6f);
    const float belt = hull.Wall(headStation + 0.6f, 1).y;
    head = {x, Min(hull.Roof(headStation, 0.65f).y - 0.145f, belt + 0.4f), headStation};
    // Needs the finished head. A lid 0.95 high at the cowl and a head at 1.2 raise the eyes by
    // 0.05; the clamp never lowers them.
    eyes = head + Vec3{0.04f, Clamp(hull.Lid(hull.cowl, 0.45f).y + 0.3f - head.y, 0.0f, 0.075f), 0.07f};
    steeringWheel = {x, Clamp(head.y - 0.32f, belt - 0.13f, belt), headStation + 0.54f};
    dashboard = headStation + 0.68f;
    const float behindSeats = headStation - 0.34f;
    // Min goes back to the seats or the front of the rear arch, whichever is further; Max then
    // stops it short of the cabin's end. Stations -0.54, -0.92 and -0.94 give -0.92.
    bulkhead = Max(Min(behindSeats, hull.rearAxle + hull.archRadius + 0.02f), hull.cabinEnd + 0.06f);
    floor = Max(design.clearance + 0.06f, head.y - 0.98f);
}

std::vector<Vec3> CollisionPoints(const Hull& hull) {
    constexpr float kUnderside = 0.3f, kBumperUnderside = 0.36f; // above kerbs and the feet of ramps
    const CarDesign& design = hull.design;
    std::vector<Vec3> points;
    const auto addPair = [&points](Vec3 point, float lowest) {
        // Points that lie too low are lifted, not dropped, so the number of points is the same for
        // every car.
        point.y = Max(point.y, lowest);
        points.insert(points.end(), {point, point * Vec3{-1, 1, 1}});
    };
    for (const End end : {End::Front, End::Rear}) {
        for (const float level : {0.3f, 0.85f}) {
            addPair(hull.Face(end, 0.45f, level), kBumperUnderside);
            addPair(hull.Face(end, 0.95f, level), kBumperUnderside);
        }
        for (const float level : {0.1f, 0.8f}) addPair(hull.Wall(hull.Hub(end).z, level), kUnderside);
        addPair(hull.Roof(hull.Station(end == End::Front ? design.roofFront : design.roofRear), 0.8f), 0);
    }
    return points;
}

} // namespace ruvo::art::cars
