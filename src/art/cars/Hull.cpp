/*
 * Defines the body's surface as functions of station, level and across, so that other code can ask
 * for any point on it. Stations are positive towards the nose, with 0 midway between the axles;
 * level climbs a side from 0 at the sill to 1 at the shoulder; across goes from 0 on the centre
 * line to 1 at the edge. Wall is the base: it combines belt height, haunch, inset, corner plan and
 * end shift. Lid, CabinSide and the roof line start from Wall at level 1, which joins the
 * surfaces. Roof looks up the stored line and hands over to CabinTop.
 */
#include "art/cars/Hull.h"

namespace ruvo::art::cars {
namespace {

constexpr float kLidCrown = 0.05f;
constexpr float kRoofCrown = 0.055f;
constexpr float kWingOverArch = 0.075f; ///< the least metal above a wheel arch

float Square(float value) { return value * value; }
/// 1 at the middle, falling smoothly to 0 at `reach` from it.
float Bell(float value, float middle, float reach) { return 1 - SmoothStep(0, reach, std::abs(value - middle)); }
/// Rises from 0 to 1 like a quarter circle that starts level.
float RollOver(float t) { return (1 - std::sqrt(1 - 0.94f * t * t)) / 0.755f; }

Vec2 Bezier(Vec2 from, Vec2 pull, Vec2 to, float t) { return Lerp(Lerp(from, pull, t), Lerp(pull, to, t), t); }

} // namespace

Hull::Hull(const CarDesign& carDesign)
    : design(carDesign),
      halfWidth(design.width / 2),
      frontAxle(design.wheelbase / 2),
      rearAxle(-frontAxle),
      nose(frontAxle + design.frontOverhang),
      tail(nose - design.length),
      cowl(Station(design.cowl)),
      cabinEnd(Station(design.cabinEnd)),
      archRadius(design.wheelRadius + (design.Has(Extra::knobblyTyres) ? 0.07f : 0.04f)),
      roofLine_(RoofLine(Detail::Near)) {}

float Hull::CornerLength(End end) const {
    const float overhang = end == End::Front ? design.frontOverhang : rearAxle - tail;
    const bool upright = end == End::Rear && design.cabinEnd > 0.94f;
    // The rounding stays at least 22 cm clear of the axle, so the body has its full width at the
    // wheel. An overhang of 0.85 leaves 0.63, capped at 0.62.
    return Min(overhang - 0.22f, upright ? 0.42f : 0.62f);
}

float Hull::CornerStation(End end, float across) const {
    const float n = design.squareness + (end == End::Rear ? 0.5f : 0);
    // A superellipse corner: no setback at across 0, the full corner length at across 1. With n =
    // 2, across 0.6 is set back by 0.2 of the length.
    const float back = CornerLength(end) * (1 - std::pow(1 - std::pow(across, n), 1 / n));
    return end == End::Front ? nose - back : tail + back;
}

float Hull::PlanShare(float station) const {
    const End end = station > 0 ? End::Front : End::Rear;
    const float n = design.squareness + (end == End::Rear ? 0.5f : 0);
    // The inverse of CornerStation. `into` is 0 where the corner begins and 1 at the tip, and with
    // n = 2 an `into` of 0.8 gives back the width share 0.6.
    const float into = 1 - Clamp01((end == End::Front ? nose - station : station - tail) / CornerLength(end));
    return std::pow(1 - std::pow(into, n), 1 / n);
}

float Hull::BeltHeight(float station) const {
    // Squaring the blend makes the bonnet leave the cowl level and drop faster towards the nose.
    if (station > cowl) return Lerp(design.cowlHeight, design.noseHeight, Square(InverseLerp(cowl, nose, station)));
    if (station > cabinEnd) return Lerp(design.cowlHeight, design.deckHeight, InverseLerp(cowl, cabinEnd, station));
    const float kick = design.tailKick * Square(InverseLerp(tail + 0.4f, tail, station));
    return Lerp(design.deckHeight, design.tailHeight, Square(InverseLerp(cabinEnd, tail, station))) + kick;
}

float Hull::Haunch(float station) const {
    const float axle = station > 0 ? frontAxle : rearAxle;
    // A big wheel can need more height than the belt offers. With wheel radius 0.33, arch radius
    // 0.37 and a belt of 0.7, 0.33 + 0.37 + 0.075 - 0.7 = 0.075 is added unless the design's
    // haunch is larger.
    const float needed = design.wheelRadius + archRadius + kWingOverArch - BeltHeight(axle + 0.08f);
    const float reach = station > axle && station > 0 ? design.frontOverhang + 0.1f : 1.1f;
    return Max(design.haunch, needed) * Bell(station, axle, reach);
}

float Hull::FlankInset(float station, float level) const {
    const float turn = InverseLerp(kShoulderLevel, 1, level);
    const float tuck = 0.045f * Square(InverseLerp(0.65f, 0, level)) + 0.03f * InverseLerp(0.05f, 0, level);
    const float hollow = SmoothStep(0.14f, 0.26f, level) * (1 - SmoothStep(0.26f, kShoulderLevel, level));
    // The scallop fades out over the last 35 cm before each arch, so the arch edge stays
    // undisturbed.
    const float betweenWheels = SmoothStep(0, 0.35f, frontAxle - archRadius - std::abs(station));
    return tuck + design.scallop * hollow * betweenWheels + design.shoulder * Lerp(RollOver(turn), turn, design.crease);
}

float Hull::EndShift(float station, float x, float level) const {
    const float outward = Square(x / halfWidth), top = RollOver(InverseLerp(kShoulderLevel, 1, level));
    // Front shifts are negative and rear ones positive, so both ends lean towards the middle. The
    // squared factor brings them in gradually from 0.3 inside the axle.
    if (station > 0) {
        const float chin = 0.05f * InverseLerp(0.05f, 0, level);
        const float lean = design.noseRake * Square(InverseLerp(0.35f, 1, level)) + 0.07f * top;
        return -(chin + lean + design.noseSweep * outward) * Square(InverseLerp(frontAxle - 0.3f, nose, station));
    }
    const float tuck = 0.09f * Square(InverseLerp(0.3f, 0, level));
    const float lean = 0.035f * SmoothStep(0.45f, 0.6f, level) + 0.04f * top;
    return (tuck + lean + 0.06f * outward) * Square(InverseLerp(rearAxle + 0.3f, tail, station));
}

Vec3 Hull::Wall(float station, float level) const {
    const float sill = design.clearance + 0.1f * InverseLerp(rearAxle, tail, station);
    const float y = Lerp(sill, BeltHeight(station) + Haunch(station), level);
    // Measuring from the nearer hub works with one axle because the other is its mirror image.
    // Heights below the hub count as 0, so the flare goes straight down beside the wheel.
    const float fromHub = Length(Vec2{std::abs(station) - frontAxle, Max(0.0f, y - design.wheelRadius)});
    // The full width is kept at the arch and reduced by the flare 32 cm further out, which makes
    // the wings stand out.
    const float waist = design.flare * SmoothStep(archRadius, archRadius + 0.32f, fromHub);
    const float x = (halfWidth - waist - FlankInset(station, level)) * PlanShare(station);
    // The shift depends on the finished x, so it comes last. The returned z may therefore differ
    // from the station asked for.
    return {x, y, station + EndShift(station, x, level)};
}

Vec3 Hull::FaceNormal(End end, float across, float level) const {
    const Vec3 sideways = Face(end, across + 0.03f, level) - Face(end, across - 0.03f, level);
    const Vec3 upward = Face(end, across, level + 0.08f) - Face(end, across, level - 0.08f);
    // The cross product points opposite ways at the two ends, and the factor turns both outwards.
    return Normalized(Cross(sideways, upward)) * static_cast<float>(end);
}

float Hull::Bow(float station) const {
    const float front = Min(0.24f, (nose - cowl) * 0.25f);
    const float rear = design.Has(Extra::bed) ? 0.02f : Min(0.16f, (cabinEnd - tail) * 0.3f);
    if (station > cowl) return front * InverseLerp(nose, cowl, station);
    if (station < cabinEnd) return -rear * InverseLerp(tail, cabinEnd, station);
    // Between the screens the bow blends from backward at the cabin's end to forward at the cowl,
    // matching the branches above at both joints.
    return Lerp(-rear, front, Square(InverseLerp(cabinEnd, cowl, station)));
}

Vec3 Hull::Lid(float station, float across) const {
    const Vec3 edge = Wall(station, 1);
    const float x = edge.x * across, share = x / halfWidth;
    const float fromTip = Min(nose - station, station - tail);
    // Crown, valley, ridge and bow vanish at across 1, so the lid's edge coincides with Wall at
    // level 1 and no seam opens.
    const float crown = kLidCrown * (1 - Square(InverseLerp(0.45f, 0, fromTip))) * (1 - std::pow(across, 3.0f));
    // Takes the haunch away towards the middle, leaving it as a swelling over the wheels.
    const float valley = Haunch(station) * (1 - SmoothStep(0.3f, 0.8f, across));
    const float ridge = station < cowl ? 0 : design.bulge * SmoothStep(0.02f, 0.5f, fromTip);
    const float y = edge.y + crown - valley + ridge * (1 - SmoothStep(0.38f, 0.5f, across));
    const float z = station + EndShift(station, share * halfWidth, 1) + Bow(station) * (1 - Square(across));
    return {x, y, z};
}

std::vector<Vec2> Hull::RoofLine(Detail detail) const {
    const float top = design.height - kRoofCrown;
    const Vec2 start{cowl, Wall(cowl, 1).y}, finish{cabinEnd, Wall(cabinEnd, 1).y};
    const Vec2 brow{Station(design.roofFront), top - 0.012f}, nape{Station(design.roofRear), top - design.roofDrop};
    const Vec2 crest{Lerp(brow.x, nape.x, 0.4f), top + 0.02f};
    const auto before = [this](Vec2 corner, Vec2 towards, float most) {
        // Cuts a corner back by roofRounding, but by no more than the share `most` of the side. A
        // rounding of 0.15 on a side 0.5 long would be 0.3, and a limit of 0.2 holds it there.
        return Lerp(corner, towards, Min(most, design.roofRounding / Distance(corner, towards)));
    };
    const Vec2 screenTop = before(brow, start, 0.2f), roofStart = before(brow, crest, 0.8f);
    const Vec2 roofEnd = before(nape, crest, 0.8f), backTop = before(nape, finish, 0.3f);

    // Five curves of equally many pieces: windscreen, brow, roof, nape, rear window.
    const Vec2 curves[5][3] = {{start, Lerp(start, screenTop, 0.5f) + Vec2{0.008f, 0.012f}, screenTop},
                               {screenTop, brow, roofStart},
                               {roofStart, crest, roofEnd},
                               {roofEnd, nape, backTop},
                               {backTop, Lerp(backTop, finish, 0.5f) + Vec2{-0.005f, 0.008f}, finish}};
    const int pieces = detail == Detail::Near ? 4 : (detail == Detail::Middle ? 2 : 1);
    std::vector<Vec2> line{start};
    for (const auto& [from, pull, to] : curves) {
        // Counting from 1 skips each curve's first point, which is the last one of the curve
        // before. Near detail gives 21 points, middle 11 and far 6.
        for (int i = 1; i <= pieces; ++i) line.push_back(Bezier(from, pull, to, static_cast<float>(i) / pieces));
    }
    return line;
}

Vec3 Hull::CabinSide(Vec2 roofPoint, float rise) const {
    const Vec3 foot = Wall(roofPoint.x, 1);
    // A roof point below the shoulder gives height 0, so the cabin folds flat instead of turning
    // inside out.
    const float tall = Max(0.0f, roofPoint.y - foot.y);
    const float lean = design.tumblehome * tall * Lerp(rise, rise * rise, 0.35f);
    // Near the top the side curls in for the roof's edge. With tumblehome 0.3 and a height of 0.2,
    // the full rise moves it in by 0.06 + 0.035.
    const float rounding = 0.035f * InverseLerp(0, 0.2f, tall) * Square(InverseLerp(0.8f, 1, rise));
    return {foot.x - lean - rounding, foot.y - 0.006f + tall * rise, foot.z};
}

Vec3 Hull::CabinTop(Vec2 roofPoint, float across) const {
    const Vec3 edge = CabinSide(roofPoint, 1), foot = Wall(roofPoint.x, 1), lid = Lid(roofPoint.x, across);
    const float lifted = InverseLerp(foot.y, design.height - 0.15f, roofPoint.y);
    // Where the roof line meets the body, the crown is the lid's own and the surface lies 6 mm
    // below the lid, hiding the joint. It becomes the roof's crown by 0.15 under the design
    // height.
    const float crown = Lerp(lid.y - foot.y, kRoofCrown * (1 - std::pow(across, 3.0f)), lifted);
    return {edge.x * across, edge.y + crown, lid.z};
}

Vec3 Hull::Roof(float station, float across) const {
    // The line runs from front to rear with falling x. Starting at 1 keeps i - 1 valid, and a
    // station behind the last point uses the last piece.
    size_t i = 1;
    while (i + 1 < roofLine_.size() && roofLine_[i].x > station) ++i;
    const Vec2 ahead = roofLine_[i - 1], behind = roofLine_[i];
    return CabinTop(Lerp(ahead, behind, InverseLerp(ahead.x, behind.x, station)), across);
}

Vec3 Hull::Hub(End end) const {
    // The tyre's outer side stays 12 mm inside the half width: 0.9 with a 0.22 tyre puts the hub
    // at 0.778.
    const float x = halfWidth - 0.012f - design.tyreWidth / 2;
    return {x, design.wheelRadius, end == End::Front ? frontAxle : rearAxle};
}

} // namespace ruvo::art::cars
