/*
 * Builds the tyre, rim, brake disc and caliper of one wheel from lathed, lofted and flat pieces,
 * with x as the axle and +x as the outside. Rim looks up a RimDesign, turns the lip and hub, and
 * copies one spoke round the circle. SpokeOf lays out the bars of that spoke as polar courses, and
 * Arm makes a surface of each course by way of OnFace. The detail level sets how many sides the
 * round parts get and which small parts appear at all.
 */
#include "art/cars/Wheels.h"

#include "art/cars/CarCatalog.h"
#include "art/shape/Solids.h"

namespace ruvo::art::cars {
namespace {

// White, so that a colour multiplied in later comes through unchanged and a shaded part becomes a
// darker tone of it.
constexpr Coating kMetal{kWhite, 1, 1};
constexpr float kLipRadius = 0.91f;
constexpr float kDiscDepth = -0.36f;

enum class Spoke {
    Straight,
    Twin,  ///< two side by side
    Vee,   ///< two that part at the hub
    Fork,  ///< one that parts half way
    Cross, ///< two that cross their neighbours
    Swept, ///< one that curves like a turbine blade
};

struct RimDesign {
    Spoke spoke;
    int count;
    float hubWidth, rimWidth; ///< of a spoke
    float dish;               ///< how far the spokes' outer ends lie behind the lip
    float hub;                ///< the radius of the solid middle
};

// The row number is the rim's id, so moving a row gives its id another look.
constexpr RimDesign kRims[] = {
    {Spoke::Straight, 5, 0.26f, 0.2f, 0.02f, 0.27f},  {Spoke::Straight, 10, 0.2f, 0.36f, 0.04f, 0.66f},
    {Spoke::Straight, 6, 0.2f, 0.18f, 0.03f, 0.27f},  {Spoke::Straight, 4, 0.3f, 0.42f, 0.06f, 0.34f},
    {Spoke::Straight, 8, 0.13f, 0.16f, 0.12f, 0.32f}, {Spoke::Twin, 5, 0.09f, 0.08f, 0.02f, 0.26f},
    {Spoke::Straight, 7, 0.2f, 0.11f, 0.02f, 0.26f},  {Spoke::Swept, 8, 0.18f, 0.36f, 0.03f, 0.45f},
    {Spoke::Straight, 3, 0.42f, 0.5f, 0.03f, 0.3f},   {Spoke::Straight, 5, 0.4f, 0.12f, 0.1f, 0.3f},
    {Spoke::Vee, 5, 0.11f, 0.08f, 0.02f, 0.25f},      {Spoke::Straight, 10, 0.1f, 0.075f, 0.02f, 0.26f},
    {Spoke::Fork, 5, 0.18f, 0.09f, 0.02f, 0.25f},     {Spoke::Twin, 6, 0.07f, 0.065f, 0.04f, 0.26f},
    {Spoke::Swept, 5, 0.24f, 0.17f, 0.02f, 0.26f},    {Spoke::Straight, 5, 0.2f, 0.46f, 0.2f, 0.3f},
    {Spoke::Cross, 8, 0.06f, 0.055f, 0.14f, 0.33f},   {Spoke::Straight, 15, 0.07f, 0.06f, 0.02f, 0.3f},
    {Spoke::Fork, 7, 0.12f, 0.06f, 0.02f, 0.24f},     {Spoke::Vee, 7, 0.07f, 0.055f, 0.03f, 0.24f},
    {Spoke::Swept, 10, 0.11f, 0.09f, 0.02f, 0.25f},   {Spoke::Straight, 6, 0.13f, 0.12f, 0.22f, 0.24f},
    {Spoke::Twin, 3, 0.16f, 0.15f, 0.05f, 0.3f},      {Spoke::Cross, 12, 0.045f, 0.04f, 0.2f, 0.3f},
    {Spoke::Straight, 20, 0.05f, 0.05f, 0.03f, 0.3f}, {Spoke::Swept, 16, 0.1f, 0.2f, 0.02f, 0.58f},
    {Spoke::Fork, 9, 0.09f, 0.045f, 0.08f, 0.22f},    {Spoke::Cross, 5, 0.1f, 0.075f, 0.02f, 0.22f},
    {Spoke::Vee, 10, 0.05f, 0.04f, 0.1f, 0.22f},      {Spoke::Swept, 14, 0.06f, 0.05f, 0.06f, 0.2f}};
static_assert(std::size(kRims) == CarPartCount(CarPart::Rim));

int SidesOf(Detail detail) { return detail == Detail::Near ? 26 : (detail == Detail::Middle ? 14 : 8); }

/// A place on the rim's face: a radius, and degrees round from the top.
struct Polar {
    float radius, angle;
};

Vec3 OnFace(const RimDesign& design, Polar at) {
    // Depth runs from -0.13 near the hub to -dish at radius 0.75. A shallow dish eases in: at
    // radius 0.475 `outward` is 0.5 and becomes 0.75, so a dish of 0.02 gives x = -0.0475. A dish
    // over 0.1 goes straight.
    const float outward = InverseLerp(0.2f, 0.75f, at.radius);
    const float x = Lerp(-0.13f, -design.dish, design.dish > 0.1f ? outward : outward * (2 - outward));
    return {x, at.radius * std::cos(at.angle * kDegToRad), at.radius * std::sin(at.angle * kDegToRad)};
}

/// A bar over the face, with flanks from near by.
Shape Arm(const RimDesign& design, std::initializer_list<Polar> course, float fromWidth, float toWidth, Detail detail) {
    std::vector<Path> face, flanks[2];
    for (const Polar* at = course.begin(); at != course.end(); ++at) {
        // The first and last points lack a neighbour on one side and stand in for it themselves. A
        // course needs at least two points at different radii, or there is no direction and no
        // width to work out.
        const Vec3 ahead = OnFace(design, at + 1 == course.end() ? *at : at[1]);
        const Vec3 behind = OnFace(design, at == course.begin() ? *at : at[-1]);
        const float width =
            Lerp(fromWidth, toWidth, InverseLerp(course.begin()->radius, course.end()[-1].radius, at->radius));
        const Vec3 middle = OnFace(design, *at), side = Normalized(Cross(kRight, ahead - behind)) * (width / 2);
        // The bar is narrower in front than behind: with a width of 0.2 its face reaches 0.085 to
        // each side of the middle, and its flanks end 0.115 out and 0.13 further back.
        face.push_back({middle - side * 0.85f, middle + side * 0.85f});
        for (const int i : {0, 1})
            flanks[i].push_back({face.back()[i], middle + side * (i ? 1.15f : -1.15f) - kRight * 0.13f});
    }
    Shape arm = Loft(face, kRight, kMetal).Cells();
    if (detail != Detail::Near) return arm;
    for (const int i : {0, 1}) arm.Add(Loft(flanks[i], face[0][i] - face[0][1 - i], kMetal.Shaded(0.55f)).Cells());
    return arm;
}

Shape SpokeOf(const RimDesign& design, Detail detail) {
    // The bar starts inside the hub and ends a little beyond kLipRadius, so it overlaps what it
    // joins at both ends. `gap` is the angle from one spoke to the next, 72 degrees for five.
    const float from = design.hub * 0.8f, to = kLipRadius + 0.02f, half = (from + to) / 2, gap = 360.0f / design.count;
    const auto arm = [&](std::initializer_list<Polar> course) {
        return Arm(design, course, design.hubWidth, design.rimWidth, detail);
    };
    Shape spoke;
    // Straight and Swept have a single bar and return on the first pass; the other kinds add one
    // bar per side.
    for (const float side : {-1.0f, 1.0f}) {
        // Dividing this by a radius turns a sideways distance into an angle, which keeps twin bars
        // evenly apart. For a width of 0.09 it is about 4.9, which makes 9.8 degrees at radius
        // 0.5.
        const float apart = side * design.hubWidth * 0.95f * kRadToDeg;
        switch (design.spoke) {
        case Spoke::Straight: return arm({{from, 0}, {half, 0}, {to, 0}});
        case Spoke::Swept: return arm({{from, -16}, {half, 0}, {to, 18}});
        case Spoke::Twin: spoke.Add(arm({{from, apart / from}, {half, apart / half}, {to, apart / to}})); break;
        case Spoke::Vee:
            spoke.Add(arm({{from, side * gap * 0.06f}, {half, side * gap * 0.17f}, {to, side * gap * 0.2f}}));
            break;
        // Half a gap at mid radius is where the neighbour's opposite bar passes too, so the two
        // cross there. With 8 spokes that is at 22.5 degrees.
        case Spoke::Cross: spoke.Add(arm({{from, 0}, {half, side * gap * 0.5f}, {to, side * gap * 0.72f}})); break;
        case Spoke::Fork:
            // The prongs start 0.06 inside the end of the stem that is added after the loop, so
            // they overlap it.
            spoke.Add(Arm(design, {{half - 0.06f, 0}, {to, side * gap * 0.23f}}, design.rimWidth * 1.2f,
                          design.rimWidth, detail));
            break;
        }
    }
    if (design.spoke == Spoke::Fork)
        spoke.Add(Arm(design, {{from, 0}, {half, 0}}, design.hubWidth, design.hubWidth * 0.85f, detail));
    return spoke;
}

} // namespace

Shape Tyre(float radius, float width, float rimRadius, bool knobbly, Detail detail) {
    const int sides = SidesOf(detail);
    // The tread sinks 12 mm to make room for the lugs, whose tops lie 2 mm under `radius` and so
    // stand 10 mm proud of it.
    const float half = width / 2, outer = knobbly && detail == Detail::Near ? radius - 0.012f : radius;
    std::vector<Vec2> profile{
        {-half, rimRadius * 0.8f}, {-half + 0.01f, outer}, {half - 0.025f, outer}, {half, outer - 0.03f}};
    if (detail == Detail::Near) profile.push_back({half + 0.004f, Lerp(rimRadius, outer, 0.4f)});
    profile.push_back({half - 0.008f, rimRadius * 0.97f});
    if (detail == Detail::Far) profile = {{-half, outer}, {half, outer}, {half, rimRadius * 0.9f}};
    Shape tyre = Lathe(profile, sides, kRubber);

    // A bare metal edge, so that black rims still stand out from the rubber.
    const float edge = half + 0.002f;
    if (detail != Detail::Far)
        tyre.Add(Lathe({{edge, rimRadius * 1.04f}, {edge + 0.002f, rimRadius * 0.985f}}, sides, kAlloy));

    const float back = half - rimRadius * 0.55f;
    if (detail == Detail::Near)
        tyre.Add(Lathe({{half - 0.02f, rimRadius * 0.94f}, {back, rimRadius * 0.9f}}, sides / 2, kPlastic));
    // Near by, this wall has to lie behind the brake disc: 0.55 of a rim radius against 0.36.
    // Without a disc it can come forward to 0.25, still behind the deepest dish in the table,
    // 0.22.
    const float wall = detail == Detail::Near ? back : half - rimRadius * 0.25f;
    tyre.Add(Lathe({{wall, rimRadius * 1.05f}, {wall, 0}}, sides / 2 + 1,
                   detail == Detail::Near ? kVoid : kPlastic.Shaded(0.6f)));
    if (detail != Detail::Far) tyre.Add(Lathe({{-half, 0}, {-half, rimRadius * 0.9f}}, 7, kVoid));

    constexpr int kLugs = 18;
    for (int i = 0; knobbly && detail == Detail::Near && i < kLugs; ++i) {
        // Long and short lugs take turns, so kLugs has to be even. Both reach past the outer
        // sidewall, by 1 and 2 percent of the tyre's width.
        const Vec3 at{i % 2 ? half * 0.38f : half * 0.1f, radius - 0.022f, 0};
        tyre.Add(Block({width * (i % 2 ? 0.66f : 0.92f), 0.04f, 0.085f}, kRubber).Move(at).Turn(360.0f * i / kLugs));
    }
    return tyre;
}

Shape Rim(int id, Detail detail) {
    const RimDesign& design = kRims[id];
    const int sides = SidesOf(detail);
    if (detail == Detail::Far) return Lathe({{0, 1}, {0.03f, 0}}, sides, kMetal.Shaded(0.65f));

    std::vector<Vec2> lip{{0.015f, 1}, {0.015f, 0.96f}, {-design.dish - 0.04f, kLipRadius - design.dish * 0.35f}};
    if (detail != Detail::Near) lip = {{0.01f, 1}, {-design.dish, kLipRadius - design.dish * 0.35f}};
    Shape rim = Lathe(lip, sides, kMetal);
    // The hub's edge stands 0.012 in front of the spokes to cover their inner ends.
    const float hubX = OnFace(design, {design.hub, 0}).x + 0.012f;
    rim.Add(Lathe({{hubX, design.hub}, {-0.115f, 0.1f}}, design.hub > 0.4f ? sides : sides / 2, kMetal));
    rim.Add(Lathe({{-0.11f, 0.115f}, {-0.07f, 0}}, sides / 3, kMetal.Shaded(0.25f)));
    const Shape spoke = SpokeOf(design, detail);
    for (int i = 0; i < design.count; ++i) rim.Add(Shape(spoke).Turn(360.0f * i / design.count));
    for (int i = 0; detail == Detail::Near && i < 5; ++i) {
        rim.Add(
            Lathe({{-0.1f, 0.028f}, {-0.085f, 0}}, 4, kMetal.Shaded(0.15f)).Move(kUp * 0.165f).Turn(72.0f * i + 36));
    }
    return rim;
}

Shape BrakeDisc() {
    constexpr Coating kSteel{Color::Hex(0x74767A), 0.5f, 0.5f};
    Shape disc = Lathe({{kDiscDepth, 0.72f}, {kDiscDepth, 0.38f}}, 24, kSteel);
    disc.Add(Lathe({{kDiscDepth, 0.39f}, {kDiscDepth + 0.08f, 0.3f}, {kDiscDepth + 0.08f, 0}}, 8, kPlastic));
    for (int i = 0; i < 8; ++i) {
        Shape groove;
        // Just in front of the disc, so that the dark grooves do not share its plane and flicker.
        const float x = kDiscDepth + 0.008f;
        groove.AddFace({{x, 0.45f, 0}, {x, 0.45f, 0.022f}, {x, 0.66f, 0.122f}, {x, 0.66f, 0.1f}}, kRight, kVoid);
        disc.Add(groove.Turn(45.0f * i));
    }
    return disc;
}

Shape Caliper(int design) {
    struct Size {
        float degrees, inner;
        int pistons;
    };
    constexpr Size kSizes[] = {{42, 0.54f, 0}, {50, 0.5f, 1},  {60, 0.5f, 2},
                               {72, 0.48f, 0}, {82, 0.46f, 3}, {100, 0.44f, 4}};
    static_assert(std::size(kSizes) == CarPartCount(CarPart::Caliper));
    const auto [degrees, inner, pistons] = kSizes[design];
    constexpr float kOuter = 0.8f, kFace = kDiscDepth + 0.1f;

    std::vector<Path> sections;
    for (const float along : {-0.5f, -0.42f, -0.15f, 0.15f, 0.42f, 0.5f}) {
        // The two end sections shrink by 0.06 and lie 0.096 further back, which bevels the ends.
        // The exact comparison works because 0.5 has an exact float value.
        const float taper = std::abs(along) == 0.5f ? 0.06f : 0, face = kFace - taper * 1.6f;
        Path section{{kDiscDepth - 0.05f, kOuter - taper, 0},
                     {face - 0.03f, kOuter - taper, 0},
                     {face, kOuter - 0.05f - taper, 0},
                     {face, inner + 0.04f + taper, 0},
                     {kDiscDepth, inner + taper, 0}};
        for (Vec3& point : section) point = Quat::FromEuler(along * degrees, 0, 0) * point;
        sections.push_back(section);
    }
    Shape caliper = Loft(sections, kRight, kMetal).Cells();
    const float middle = (inner + kOuter) / 2;
    for (int i = 0; i < pistons; ++i) {
        const Shape piston =
            Lathe({{kFace, 0.08f}, {kFace + 0.025f, 0.06f}, {kFace + 0.025f, 0}}, 6, kMetal.Shaded(0.55f));
        // Centred on the top: three pistons stand at -19, 0 and 19 degrees, two at -9.5 and 9.5.
        caliper.Add(Shape(piston).Move(kUp * middle).Turn((i - (pistons - 1) / 2.0f) * 19));
    }
    if (pistons == 0)
        caliper.Add(Lathe({{kFace + 0.006f, middle + 0.03f}, {kFace + 0.006f, middle - 0.03f}}, 3, kMetal.Shaded(0.3f),
                          degrees * 0.55f));
    return caliper;
}

} // namespace ruvo::art::cars
