/*
 * Builds the shapes of a car's interior and its driver from blocks, tubes and flat pictures.
 * Seats, dashboard and cage look up a row of the interior table by id, work out the layout from
 * the hull and return shapes already placed in the car's axes. The steering wheel and the driver's
 * parts stay around their own origins, for the caller to place. The driver looks along +z, so
 * details are stacked towards -z, each a few millimetres nearer to him than the one beneath.
 */
#include "art/cars/Cockpit.h"

#include "art/cars/CarCatalog.h"
#include "art/shape/Solids.h"

namespace ruvo::art::cars {
namespace {

// Plain seats have no side bolsters, Sport adds them, and Bucket deepens them, widens the
// headrest, adds accent stripes and sets the steering wheel further forward.
enum class Seat { Plain, Sport, Bucket };

struct InteriorDesign {
    std::uint32_t upholstery, inlay, accent, light; ///< 0xRRGGBB
    Seat seat;
    int dials;
    float screenWidth; ///< of the display in the middle; 0 for a radio
    // Also leaves out the rear bench.
    bool cage;
};

// The row number is the interior's id, so the order matters as much as the count that is checked
// below.
constexpr InteriorDesign kInteriors[] = {{0x55585F, 0x7C8089, 0x8A8E96, 0xE8F0FF, Seat::Plain, 2, 0, false},
                                         {0xB99A72, 0x8A6A45, 0x6B4226, 0xFFC66B, Seat::Plain, 2, 0, false},
                                         {0x2C3340, 0x2F62C8, 0x9BA3AF, 0x58B8FF, Seat::Plain, 3, 0.17f, false},
                                         {0x2A2A2E, 0xC02028, 0xC02028, 0xFF5040, Seat::Sport, 3, 0.17f, false},
                                         {0x7A3F1E, 0x5A2C14, 0xC9CDD4, 0xFFE2B0, Seat::Sport, 4, 0, false},
                                         {0xE6E1D6, 0x30343C, 0xD2A74E, 0x9FE8FF, Seat::Sport, 2, 0.3f, false},
                                         {0xA3161E, 0x222226, 0xC9CDD4, 0xFFFFFF, Seat::Sport, 3, 0.24f, false},
                                         {0x24262B, 0xF2C316, 0xF2C316, 0xFFE24A, Seat::Bucket, 1, 0.2f, false},
                                         {0x1F4FC0, 0xE9ECF2, 0xFF6A13, 0x6CFF9A, Seat::Bucket, 3, 0.14f, true},
                                         {0x2B1646, 0x19D6E8, 0xE82BD0, 0x19E8FF, Seat::Bucket, 1, 0.36f, true}};
static_assert(std::size(kInteriors) == CarPartCount(CarPart::Interior));

Coating Cloth(std::uint32_t rgb) { return {Color::Hex(rgb), 0.2f, 0, 0.06f}; }
Coating Metal(std::uint32_t rgb) { return {Color::Hex(rgb), 0.7f, 0.3f, 0.08f}; }
Coating Lit(std::uint32_t rgb) { return {Color::Hex(rgb), 0.3f, 0, 0.9f}; }

/// A flat picture that faces the driver.
Shape Facing(const Outline& outline, float z, const Coating& coating) {
    // Lifts the outline into the plane at z, with its normal towards -z, where the driver sits.
    Path corners;
    for (const Vec2 point : outline) corners.push_back({point.x, point.y, z});
    Shape shape;
    shape.AddFace(corners, -kForward, coating);
    return shape;
}

/// Its origin is where the sitter's head is; `drop` metres below that is the cushion.
Shape SeatOf(const InteriorDesign& design, float drop, Detail detail) {
    const Coating cloth = Cloth(design.upholstery), inlay = Cloth(design.inlay);
    const bool bucket = design.seat == Seat::Bucket;
    // With a drop of 0.76 the back is 0.62 high with its middle at -0.45, so it runs from 0.14
    // below the head down to the cushion's height.
    Shape back = SoftBlock({0.44f, drop - 0.14f, 0.11f}, 0.05f, cloth).Move({0, -(drop + 0.14f) / 2, 0});
    back.Add(SoftBlock({bucket ? 0.3f : 0.23f, bucket ? 0.3f : 0.16f, 0.09f}, 0.04f, cloth)
                 .Move({0, bucket ? -0.06f : -0.035f, 0}));
    // Further off, the back and headrest have to do for the whole seat. The lean and shift match
    // those of the full version, so nothing jumps when the detail changes.
    if (detail != Detail::Near) return back.Turn(-12).Move(-kForward * 0.2f);

    // The back's front lies at 0.055 and the inlay's at 0.06, so the inlay shows by 5 mm.
    back.Add(Block({0.22f, drop - 0.3f, 0.02f}, inlay).Move({0, -drop / 2 - 0.08f, 0.05f}));
    Shape seat =
        SoftBlock({0.45f, 0.12f, 0.5f}, 0.05f, cloth).Add(Block({0.22f, 0.02f, 0.4f}, inlay).Move(kUp * 0.055f));
    if (design.seat != Seat::Plain) {
        back.AddPair(SoftBlock({0.08f, drop * 0.55f, bucket ? 0.22f : 0.16f}, 0.035f, cloth)
                         .Turn(0, 18)
                         .Move({0.2f, -drop * 0.62f, 0.06f}));
        seat.AddPair(SoftBlock({0.08f, 0.12f, 0.44f}, 0.035f, cloth).Move({0.2f, 0.05f, 0}));
    }
    // These reach 0.069, in front of the inlay they lie across.
    if (bucket)
        back.AddPair(Block({0.05f, drop * 0.6f, 0.01f}, Cloth(design.accent)).Move({0.07f, -drop * 0.55f, 0.064f}));
    // The back is leaned before the cushion joins it, as the cushion has a gentler tilt of its
    // own.
    return back.Turn(-12).Move(-kForward * 0.2f).Add(seat.Turn(-6).Move({0, -drop, 0.2f}));
}

Shape Dial(float radius, float needle, const InteriorDesign& design) {
    Shape dial = Facing(Ellipse({}, {radius, radius}, 14), 0, Metal(design.accent));
    // Covers all but the outer tenth of the disc, which remains as a metal ring.
    dial.Add(Facing(Ellipse({}, Vec2{radius, radius} * 0.9f, 14), -0.002f, kVoid));
    // Nine marks, 30 degrees apart, from -120 to 120 with 0 at the top.
    for (int mark = -4; mark <= 4; ++mark) {
        dial.Add(Facing(Stroke({0, radius * 0.64f}, {0, radius * 0.84f}, radius * 0.09f), -0.004f, Lit(design.light))
                     .Turn(0, 0, mark * 30.0f));
    }
    return dial.Add(Facing(Stroke({}, {0, radius * 0.76f}, radius * 0.08f), -0.006f, kLampRed).Turn(0, 0, needle));
}

/// Its origin is on the centre line, on the top edge of the face that the driver sees.
Shape Fascia(const InteriorDesign& design, float halfWidth, float driverX) {
    // Half the depth forward puts the near face at z = 0, the plane from which the details below
    // are measured.
    Shape dash = SoftBlock({halfWidth * 2, 0.26f, 0.34f}, 0.06f, kPlastic.Shaded(1.3f)).Move({0, -0.12f, 0.17f});
    dash.Add(SoftBlock({halfWidth * 2, 0.09f, 0.06f}, 0.025f, Cloth(design.upholstery)).Move({0, -0.17f, 0.012f}));
    dash.Add(Block({halfWidth * 2, 0.016f, 0.02f}, Metal(design.accent)).Move({0, -0.118f, 0}));
    // Four vents, one near each end and two side by side in the middle, each a dark opening on a
    // slightly larger metal plate.
    for (const float x : {-halfWidth + 0.1f, -0.065f, 0.065f, halfWidth - 0.1f}) {
        dash.Add(Facing(Rectangle({x - 0.055f, -0.102f}, {x + 0.055f, -0.052f}), -0.002f, Metal(design.accent)));
        dash.Add(Facing(Rectangle({x - 0.05f, -0.097f}, {x + 0.05f, -0.057f}), -0.004f, kVoid));
    }

    // Its near face is at -0.02, just behind the dials at -0.023.
    dash.Add(SoftBlock({0.38f, 0.15f, 0.22f}, 0.035f, kPlastic).Move({driverX, 0.01f, 0.09f}));
    // Up to three dials keep the full 0.05; four shrink to 0.0375 so that the row still fits the
    // 0.38 wide housing.
    const float radius = Min(0.05f, 0.15f / design.dials);
    for (int i = 0; i < design.dials; ++i) {
        // The row is centred on the driver: four dials sit at -1.5, -0.5, 0.5 and 1.5 spacings,
        // with needles at 70, 25, -20 and -65 degrees.
        dash.Add(Dial(radius, 70 - 45.0f * i, design)
                     .Move({driverX + (i - (design.dials - 1) / 2.0f) * radius * 2.15f, 0.012f, -0.023f}));
    }
    // The column reaches towards the steering wheel, whose middle is 0.05 below this origin and
    // 0.14 nearer the driver in the layout.
    dash.Add(Capsule({driverX, -0.09f, 0.02f}, {driverX, -0.055f, -0.1f}, 0.04f, 0.03f, kPlastic));

    const bool radio = design.screenWidth == 0;
    const Vec2 half = radio ? Vec2{0.07f, 0.014f} : Vec2{design.screenWidth / 2, 0.048f};
    Shape screen = SoftBlock({half.x * 2 + 0.025f, half.y * 2 + 0.025f, 0.02f}, 0.006f, kGlossBlack);
    screen.Add(Facing(Rectangle(-half, half), -0.011f, Lit(design.light).Shaded(0.3f)));
    // On a display this stroke and the next join at (0.1, 0.1) into one rising line; on a radio
    // both are level, one above the other.
    screen.Add(Facing(Stroke(half * Vec2{-0.8f, -0.4f}, half * Vec2{0.1f, radio ? -0.4f : 0.1f}, 0.006f), -0.013f,
                      Lit(design.light)));
    screen.Add(Facing(Stroke(half * Vec2{0.1f, 0.1f}, half * Vec2{0.7f, radio ? 0.1f : 0.7f}, 0.006f), -0.013f,
                      Lit(design.light)));
    return dash.Add(screen.Move({0.03f, radio ? -0.165f : 0.02f, -0.02f}));
}

Shape Console(const InteriorDesign& design, const CarLayout& layout, float top) {
    // The layout sets the dashboard 0.68 ahead of the head, so the length is 0.98: from 0.15
    // inside the dashboard to 0.15 behind the head.
    const float length = layout.dashboard - layout.head.z + 0.3f, z = layout.dashboard - length / 2 + 0.15f;
    Shape console = SoftBlock({0.2f, top - layout.floor, length}, 0.03f, Cloth(design.upholstery))
                        .Move({0, (top + layout.floor) / 2, z});
    console.Add(Block({0.13f, 0.01f, 0.36f}, Metal(design.accent)).Move({0, top, layout.dashboard - 0.2f}));
    return console.Add(Capsule({0, top, layout.dashboard - 0.24f}, {0, top + 0.11f, layout.dashboard - 0.26f}, 0.01f,
                               0.026f, kGraphite));
}

/// How far the cushion lies below the sitter's head.
float SeatDrop(const CarLayout& layout) { return Min(0.76f, layout.head.y - layout.floor - 0.07f); }

constexpr Coating kSuit{Color::Hex(0xE8EAEE), 0.2f, 0, 0.05f};
constexpr Coating kSuitStripe{Color::Hex(0xE0242C), 0.3f, 0, 0.05f};

} // namespace

Shape Seats(const Hull& hull, int id, Detail detail) {
    // The id is used unchecked and must be a row of the table.
    const InteriorDesign& design = kInteriors[id];
    const CarLayout layout(hull);
    // Capped at 0.76; under a low roof it shrinks so that the cushion's middle stays 0.07 above
    // the floor.
    const float drop = SeatDrop(layout);
    Shape seats;
    // The head is on the left, so the mirror image is the passenger's seat.
    seats.AddPair(SeatOf(design, drop, detail).Move(layout.head));
    // The bench needs 0.62 between head and bulkhead. A head at -0.2 and a bulkhead at -0.92 leave
    // 0.72, which is enough.
    if (detail != Detail::Near || layout.head.z - layout.bulkhead < 0.62f || design.cage) return seats;

    const Vec3 bench{0, layout.head.y - drop, layout.bulkhead + 0.06f};
    const Vec3 size{hull.Lid(layout.bulkhead, 0.85f).x * 2, drop - 0.2f, 0.13f};
    // For a drop of 0.76 the backrest is 0.56 high and spans 0.02 to 0.58 above the cushion's
    // height, just meeting the headrests.
    seats.Add(SoftBlock(size, 0.05f, Cloth(design.upholstery)).Move(bench + kUp * (drop / 2 - 0.08f)));
    return seats.AddPair(
        SoftBlock({0.22f, 0.13f, 0.09f}, 0.04f, Cloth(design.inlay)).Move(bench + Vec3{0.34f, drop - 0.13f, 0}));
}

Shape Dashboard(const Hull& hull, int id) {
    const InteriorDesign& design = kInteriors[id];
    const CarLayout layout(hull);
    Shape dash = Fascia(design, hull.Lid(layout.dashboard, 0.93f).x, layout.head.x);
    // The 0.05 here goes with the height of the column in Fascia; change them together or the
    // column misses the wheel.
    dash.Move({0, layout.steeringWheel.y + 0.05f, layout.dashboard});
    const Vec3 door = hull.Lid(layout.head.z + 0.25f, 0.92f);
    dash.AddPair(SoftBlock({0.07f, 0.16f, 0.8f}, 0.03f, Cloth(design.upholstery)).Move(door - Vec3{0.01f, 0.17f, 0}));
    // The console's top is 0.16 above the middle of the cushion, whatever the drop.
    return dash.Add(Console(design, layout, layout.head.y - SeatDrop(layout) + 0.16f));
}

Shape RollCage(const Hull& hull, int id) {
    // An empty shape rather than none at all, so that there is a cage for every interior id.
    if (!kInteriors[id].cage || hull.design.Has(Extra::openTop)) return {};
    const CarLayout layout(hull);
    const Coating paint = Metal(kInteriors[id].accent);
    const float station = layout.head.z - 0.3f;
    const Vec3 top = hull.Roof(station, 0.82f) - kUp * 0.06f;
    const Vec3 waist{hull.Wall(station, 1).x - 0.1f, hull.Wall(station, 1).y, top.z};
    // Half a hoop, from the floor up the side and along under the roof. It ends at x = 0, where
    // its mirror image meets it.
    Shape half =
        Tube({{waist.x, layout.floor, top.z}, waist, top - kUp * 0.03f, top - kRight * 0.08f, {0, top.y, top.z}}, 0.02f,
             paint);
    // The brace runs from the top on one side to below the waist on the other, so with its mirror
    // image it forms a cross.
    return Shape{}.AddPair(half.Add(Tube({top - kUp * 0.03f, {-waist.x, waist.y - 0.2f, top.z}}, 0.016f, paint)));
}

Vec3 SteeringWheelPlace(const CarLayout& layout, int interior) {
    return layout.steeringWheel + kForward * (kInteriors[interior].seat == Seat::Bucket ? 0.02f : 0);
}

Shape SteeringWheel(int id) {
    struct Design {
        std::uint32_t grip, spokes, mark;
        float thickness;
        float flatBottom, flatTop;      ///< shares of the radius at which the rim is cut level
        std::vector<float> spokeAngles; ///< degrees from the top; each has a mirror image
    };
    static const Design kDesigns[] = {{0x303136, 0x3B3D44, 0xB4B8BF, 0.015f, 1, 1, {88, 140}},
                                      {0x8A4B22, 0xD5D9E0, 0xD5D9E0, 0.012f, 1, 1, {90, 180}},
                                      {0x26272B, 0xA9AEB7, 0xE0242C, 0.018f, 0.8f, 1, {90, 168}},
                                      {0x1F4FC0, 0xD9A62E, 0xFFD21F, 0.018f, 1, 1, {100, 180}},
                                      {0x26272B, 0x34373E, 0x19E8FF, 0.02f, 0.66f, 0.62f, {68, 88, 108}}};
    static_assert(std::size(kDesigns) == CarPartCount(CarPart::SteeringWheel));
    const Design& design = kDesigns[id];
    const auto onRim = [&design](float degrees) {
        // Limiting the height cuts the circle level. A flatBottom of 0.8 puts the lowest point
        // 0.136 below the middle instead of 0.17.
        const float up = Clamp(std::cos(degrees * kDegToRad), -design.flatBottom, design.flatTop);
        return Vec3{std::sin(degrees * kDegToRad), up, 0} * kSteeringWheelRadius;
    };

    Path rim;
    // A full turn would end at 540; one more step overlaps the start, so the tube shows no gap
    // where its ends meet.
    for (int degrees = 180; degrees <= 555; degrees += 15) rim.push_back(onRim(static_cast<float>(degrees)));
    Shape wheel = Tube(rim, design.thickness, Cloth(design.grip));
    // 2 mm thicker than the grip, or the mark would be buried in it.
    wheel.Add(Tube({onRim(-5), onRim(5)}, design.thickness + 0.002f, Metal(design.mark)));
    for (const float angle : design.spokeAngles) {
        // The hub lies 0.02 beyond the rim's plane, so the spokes slope away from the driver. Each
        // block is as long as the gap, turned along it and centred halfway.
        const Vec3 hub = kForward * 0.02f, end = onRim(angle);
        wheel.AddPair(Block({0.034f, 0.012f, Distance(hub, end)}, Metal(design.spokes))
                          .Turn(Quat::Facing(end - hub, kForward))
                          .Move((hub + end) / 2));
    }
    wheel.Add(Blob({id == 0 ? 0.15f : 0.095f, 0.095f, 0.05f}, 2.6f, kPlastic, 8).Move(kForward * 0.012f));
    // The cover's near face is at -0.013, so this sits 1 mm in front of it.
    wheel.Add(Facing(Ellipse({}, {0.02f, 0.02f}, 10), -0.014f, Metal(design.mark)));
    // Only a rim that is cut level at the top gets the coloured buttons.
    if (design.flatTop < 1) {
        wheel.AddPair(Facing(Ellipse({0.085f, 0.028f}, {0.009f, 0.009f}, 6), -0.003f, kLampRed));
        wheel.AddPair(Facing(Ellipse({0.11f, 0}, {0.009f, 0.009f}, 6), -0.003f, Lit(design.mark)));
    }
    return wheel;
}

Shape DriverBody(Detail detail) {
    // Everything but Near shares the coarser figure, with 6 sides to the helmet and 4 to the
    // torso.
    const int sides = detail == Detail::Near ? 12 : 6;
    Shape body = Blob({0.225f, 0.245f, 0.255f}, 2.15f, {Color::Hex(0xF4F5F7), 0.9f, 0, 0.05f}, sides);
    // Leans by the same 12 degrees as the seat's back, so the torso lies along it; the stripes
    // below repeat the angle to stay on the chest.
    body.Add(Blob({0.4f, 0.56f, 0.22f}, 3, kSuit, sides - 2).Turn(-12).Move({0, -0.44f, 0.02f}));
    // The visor is a band of a slightly larger helmet.
    const std::vector<Vec2> visor{{-0.028f, 0.131f}, {0.01f, 0.135f}, {0.055f, 0.121f}};
    body.Add(Lathe(visor, sides / 2, kGlossBlack, 160).Turn(0, 90, 90).Scale({0.89f, 1, 1}));
    if (detail != Detail::Near) return body;
    body.Add(Lathe({{-0.022f, 0.126f}, {0.022f, 0.126f}}, 6, kSuitStripe, 170).Turn(-25).Scale({1, 0.99f, 1.04f}));
    body.AddPair(Block({0.05f, 0.4f, 0.012f}, kSuitStripe).Turn(-12).Move({0.08f, -0.42f, 0.128f}));
    return body.AddPair(Capsule({0.1f, -0.64f, 0.12f}, {0.12f, -0.58f, 0.55f}, 0.08f, 0.065f, kSuitStripe));
}

Shape DriverUpperArm() { return Capsule({}, kForward * kArmBoneLength, 0.055f, 0.043f, kSuitStripe); }

Shape DriverForearm() {
    // Stops 0.06 short of the bone's full length to leave room for the fist, whose middle is at
    // 0.292 of 0.3.
    Shape arm = Capsule({}, kForward * (kArmBoneLength - 0.06f), 0.043f, 0.031f, kSuit);
    return arm.Add(
        Blob({0.062f, 0.085f, 0.1f}, 2.8f, kPlastic.Shaded(1.4f), 8).Move(kForward * (kArmBoneLength - 0.008f)));
}

} // namespace ruvo::art::cars
