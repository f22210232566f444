/*
 * Builds the optional fittings of a car and the bonnet's markings. AddExtras is the way in: it
 * leaves a far car bare, lets DrawOnBonnet paint patches and shut lines, then walks kFittings and
 * calls the builder of each extra the design has. The builders read their anchor points from the
 * hull through OnBonnet, OnRoof, Face, Wall and Lid, so fittings follow the body when a design
 * changes. Parts for car.trim and car.paint are modelled on the positive side of the centre line,
 * while car.single takes whole shapes such as the blower and one-sided ones such as the snorkel.
 */
#include "art/cars/Coachwork.h"
#include "art/cars/Wheels.h"

// What only some models have on bonnet, roof and bumpers.
namespace ruvo::art::cars {
namespace {

// Three sides serve middle detail, since AddExtras returns before a far car reaches any tube.
int Sides(const Coachwork& car) { return car.Near() ? 6 : 3; }

/// `along` is 0 at the nose and 1 at the windscreen.
Vec3 OnBonnet(const Hull& hull, float along, float across) {
    return hull.Lid(Lerp(hull.nose, hull.cowl, along), across);
}
/// `along` is 0 at the roof's front and 1 at its rear.
Vec3 OnRoof(const Hull& hull, float along, float across) {
    // The blend runs in the design's own units, and Station then turns the result into a hull
    // station.
    return hull.Roof(hull.Station(Lerp(hull.design.roofFront, hull.design.roofRear, along)), across);
}
// In this view x runs across the car and y along it, which lets the patches below reach over the
// centre line with a negative x.
Vec2 FromAbove(Vec3 point) { return kFromAbove.Project(point); }

void DrawOnBonnet(Coachwork& car) {
    const Stencil top = car.OnTop();
    const auto at = [&car](float along, float across) { return FromAbove(OnBonnet(car.hull, along, across)); };
    // The black panel takes its front and rear y from these two points and the shut line passes
    // through both, so panel and line stay together.
    const Vec2 corner = at(0.14f, 0.56f), hinge = at(1, 0.84f);
    if (car.design.Has(Extra::blackBonnet)) {
        // Layer(1) leaves Layer(2) to the vents and the duct, which can share the bonnet with this
        // panel.
        top.Patch({{-0.1f, corner.y}, at(0.14f, 0.45f), at(1, 0.6f), {-0.1f, hinge.y}}, kPlastic, Layer(1));
    }
    if (car.design.Has(Extra::bonnetVents)) {
        top.Patch(car.Soft({at(0.4f, 0.2f), at(0.45f, 0.42f), at(0.72f, 0.52f), at(0.62f, 0.26f)}, 0.03f), kVoid,
                  Layer(2));
    }
    if (car.design.Has(Extra::bonnetDuct)) {
        const Vec2 lip = at(0.34f, 0.3f), exit = at(0.6f, 0.46f);
        // Starting at x = -0.2 puts the rounded inner corners beyond the centre line, so the
        // rounding makes no notch in the middle of the duct.
        top.Patch(car.Soft({{-0.2f, lip.y}, lip, exit, {-0.2f, exit.y}}, 0.05f), kVoid, Layer(2));
    }
    // The front edge bows: its y offset from the corner is 0.03 on the centre line, 0.02 at 60
    // percent of the way out and 0 at the corner.
    if (car.Near())
        car.ShutLines(kFromAbove, {{{0, corner.y + 0.03f}, Vec2{corner.x * 0.6f, corner.y + 0.02f}, corner, hinge}});
}

/// A painted duct with a dark mouth, on the centre line.
void AddDuct(Coachwork& car, Vec3 mouth, Vec3 size, float tailHeight) {
    // Lofts half cross-sections from the mouth back to the tail, with the floor sliding from
    // mouth.y to tailHeight. `size` is full width, height above the surface, and length.
    std::vector<Path> sections;
    for (const float back : {0.0f, 0.4f, 1.0f}) {
        const Vec3 foot{0, Lerp(mouth.y, tailHeight, back) - 0.025f, mouth.z - size.z * back};
        // The extra 0.025 makes up for the sunken foot. With size.y = 0.06 the section is 0.085
        // tall at the mouth, about 0.073 at 0.4 and 0.0085 at the tail. There its top lies 0.0165
        // below tailHeight, so the duct dives under the surface and needs no rear cap.
        const float tall = (size.y + 0.025f) * (1 - back * back * 0.9f), wide = size.x / 2;
        sections.push_back({foot + Vec3{wide, 0, 0}, foot + Vec3{wide * 0.9f, tall * 0.8f, 0},
                            foot + Vec3{wide * 0.7f, tall, 0}, foot + kUp * tall});
    }
    Shape duct = Loft(sections, kUp, kPaint).Cells();
    // Taking uv from the position over the hull colours the duct by where it sits on the car.
    for (Shape::Vertex& vertex : duct.vertices) vertex.uv = TopUv(car.hull, vertex.position);
    car.paint.Add(duct);
    // This closes the mouth's outline down the centre line. It has to follow the Loft, which would
    // otherwise get one section with five points beside two with four.
    sections[0].push_back({0, sections[0][0].y, mouth.z});
    car.trim.AddFace(sections[0], kForward, kVoid);
}

void AddScoop(Coachwork& car) {
    AddDuct(car, OnBonnet(car.hull, 0.48f, 0), {0.5f, 0.06f, 0.6f}, OnBonnet(car.hull, 0.9f, 0).y);
}
void AddRoofScoop(Coachwork& car) {
    AddDuct(car, OnRoof(car.hull, 0.4f, 0), {0.3f, 0.06f, 0.6f}, OnRoof(car.hull, 1, 0).y);
}

void AddBlower(Coachwork& car) {
    const Vec3 base = OnBonnet(car.hull, 0.62f, 0);
    car.single.Add(SoftBlock({0.3f, 0.12f, 0.4f}, 0.03f, kAlloy).Move(base + kUp * 0.02f));
    // The chrome block's front face is at 0.04 + 0.3 / 2 = 0.19, which is where the red discs
    // below are set.
    car.single.Add(SoftBlock({0.34f, 0.085f, 0.3f}, 0.035f, kChrome).Move(base + Vec3{0, 0.115f, 0.04f}));
    for (const float x : {-0.09f, 0.0f, 0.09f}) {
        car.single.Add(Cylinder(0.03f, 0.02f, 8, kLampDarkRed).Turn(0, 90).Move(base + Vec3{x, 0.115f, 0.19f}));
    }
}

void AddRoofRails(Coachwork& car) {
    Path rail;
    for (const float along : {0.12f, 0.18f, 0.4f, 0.65f, 0.9f, 0.96f}) {
        // The first and last points dip 1 cm under the roof so that the rail's open ends are
        // buried. The points between them stand 4.5 cm clear.
        rail.push_back(OnRoof(car.hull, along, 0.86f) + kUp * (along > 0.15f && along < 0.95f ? 0.045f : -0.01f));
    }
    car.trim.Add(Tube(rail, 0.017f, car.design.Has(Extra::brightwork) ? kAlloy : kPlastic, Sides(car)));
}

void AddRoofRack(Coachwork& car) {
    const Vec3 front = OnRoof(car.hull, 0.2f, 0.88f), rear = OnRoof(car.hull, 0.92f, 0.88f);
    // Both rims use the rear corner's x, which keeps the rack rectangular on a roof that changes
    // width. The deck is measured from the design height, not from the curved roof.
    const float x = rear.x, deck = car.design.height + 0.04f;
    for (const float y : {deck, deck + 0.09f}) {
        const Path rim{{0, y, front.z},        {x - 0.06f, y, front.z}, {x, y, front.z - 0.06f},
                       {x, y, rear.z + 0.06f}, {x - 0.06f, y, rear.z},  {0, y, rear.z}};
        car.trim.Add(Tube(rim, 0.015f, kPlastic, 4));
    }
    for (const float along : {0.1f, 0.37f, 0.63f, 0.9f}) {
        const float z = Lerp(front.z, rear.z, along);
        car.trim.Add(Tube({{0, deck, z}, {x, deck, z}}, 0.013f, kPlastic, 3));
        // The posts start 2 cm below the roof height at the rear corner and end at the upper rim,
        // tying both rims to the car.
        car.trim.Add(Tube({{x, rear.y - 0.02f, z}, {x, deck + 0.09f, z}}, 0.013f, kPlastic, 3));
    }
}

// `center` is the middle of the front rim, not of the body: the shell reaches one radius behind it
// and the lens 12 mm ahead. The lens starts at 0.85 of the radius, where the shell ends, so no gap
// opens between them.
void AddSpotLamp(Coachwork& car, Vec3 center, float radius) {
    const int sides = car.Near() ? 10 : 5;
    Shape lamp =
        Lathe({{-radius, 0}, {-radius * 0.6f, radius * 0.8f}, {0, radius}, {0, radius * 0.85f}}, sides, kPlastic);
    lamp.Add(Lathe({{0, radius * 0.85f}, {0.012f, 0}}, sides, {Color::Hex(0xFFF0B8), 0.8f, 0, 0.6f}));
    car.trim.Add(lamp.Turn(0, -90).Move(center));
}

void AddLightBar(Coachwork& car) {
    const Vec3 brow = OnRoof(car.hull, 0.08f, 0.75f);
    // The lamps have a radius of 0.07 too, so their lower edge is level with the design height.
    const float y = car.design.height + 0.07f;
    car.trim.Add(Tube({brow - kUp * 0.02f, {brow.x, y - 0.04f, brow.z}, {0, y - 0.04f, brow.z}}, 0.016f, kPlastic, 4));
    for (const float share : {0.27f, 0.8f}) AddSpotLamp(car, {brow.x * share, y, brow.z + 0.07f}, 0.07f);
}

void AddRallyLamps(Coachwork& car) {
    // The lamp centre is 0.08 ahead of the face and the shell is 0.085 deep, so its back sinks 5
    // mm into the nose.
    for (const float across : {0.13f, 0.36f})
        AddSpotLamp(car, car.hull.Face(End::Front, across, 0.66f) + kForward * 0.08f, 0.085f);
}

void AddBullBar(Coachwork& car) {
    // The bar stands in one upright plane 0.11 ahead of the nose. Its foot starts 0.15 behind that
    // plane, which is 4 cm behind the nose tip, so it appears to grow out of the body.
    const float z = car.hull.nose + 0.11f, x = car.hull.halfWidth * 0.45f;
    const float low = car.hull.Face(End::Front, 0, 0.2f).y, high = car.hull.Face(End::Front, 0, 0.9f).y;
    car.trim.Add(
        Tube({{x, low, z - 0.15f}, {x, low + 0.04f, z}, {x, high - 0.08f, z}, {x - 0.08f, high, z}, {0, high, z}},
             0.027f, kGraphite, Sides(car)));
    car.trim.Add(Tube({{0, Lerp(low, high, 0.5f), z}, {x, Lerp(low, high, 0.5f), z}}, 0.02f, kGraphite, Sides(car)));
}

void AddSpareWheel(Coachwork& car) {
    const float radius = car.design.wheelRadius * 0.9f;
    Shape wheel = Tyre(radius, 0.22f, radius * 0.6f, false, Detail::Middle);
    wheel.Add(Lathe({{0.1f, radius * 0.62f}, {0.12f, radius * 0.3f}, {0.12f, 0}}, 14, kGraphite));
    // The offset of 0.11 is half the 0.22 given to Tyre, so the wheel's inner side rests against
    // the tail.
    car.single.Add(wheel.Turn(0, 90).Move(car.hull.Face(End::Rear, 0, 0.86f) - kForward * 0.11f));
}

void AddSnorkel(Coachwork& car) {
    const Vec3 foot = car.hull.Wall(car.hull.cowl + 0.05f, 0.85f) + kRight * 0.03f;
    const Vec3 top = OnRoof(car.hull, 0, 1) + Vec3{0.07f, 0.03f, 0.04f};
    // The first point is 4 cm inward of a foot that stands 3 cm off the wall, which hides the
    // pipe's open end in the wing.
    car.single.Add(Tube({foot + Vec3{-0.04f, 0, 0.3f}, foot + kForward * 0.05f, foot + kUp * 0.15f, top}, 0.038f,
                        kPlastic, Sides(car)));
    car.single.Add(SoftBlock({0.1f, 0.1f, 0.16f}, 0.025f, kPlastic).Move(top + kForward * 0.03f));
}

void AddRollBar(Coachwork& car) {
    const Vec3 foot = car.hull.Lid(car.hull.cabinEnd - 0.16f, 0.95f);
    const Vec3 top{foot.x - 0.14f, car.design.height - 0.06f, foot.z};
    const Coating& steel = car.design.Has(Extra::brightwork) ? kChrome : kPlastic;
    car.trim.Add(Tube({foot, top - kUp * 0.08f, top - kRight * 0.08f, {0, top.y, top.z}}, 0.036f, steel, Sides(car)));
    car.trim.Add(Tube({top - kUp * 0.08f, foot - kForward * 0.75f}, 0.032f, steel, Sides(car)));
}

void AddLouvres(Coachwork& car) {
    const Hull& hull = car.hull;
    const float from = hull.Station(car.design.roofRear) - 0.2f, to = hull.cabinEnd + 0.16f;
    constexpr int kSlats = 5;
    for (int i = 0; i < kSlats; ++i) {
        // Slats cover 80 percent of their pitch. From -0.8 to -1.3 the pitch is 0.1, the slat 0.08
        // and the gap 0.02.
        const float station = Lerp(from, to, static_cast<float>(i) / kSlats), depth = (from - to) / kSlats * 0.8f;
        std::vector<Path> edges(3);
        for (const float across : {0.0f, 0.5f, 0.88f}) {
            edges[0].push_back(hull.Roof(station, across) + kUp * 0.004f);
            // The trailing edge is lifted 3.5 cm and then folded down to the glass, giving each
            // slat a closed back.
            edges[1].push_back(hull.Roof(station - depth, across) + kUp * 0.035f);
            edges[2].push_back(hull.Roof(station - depth, across));
        }
        car.trim.Add(Loft(edges, kUp, kPlastic).Cells());
    }
}

void AddFin(Coachwork& car) {
    const Vec3 top = OnRoof(car.hull, 0.9f, 0), end = car.hull.Lid(car.hull.tail + 0.35f, 0);
    // The lower edge runs 5 cm below the lid at the fin's rear end, so the join with the body
    // stays hidden.
    const Outline fin{{top.z, top.y}, {end.z + 0.15f, top.y - 0.02f}, {end.z, end.y - 0.05f}, {top.z, end.y - 0.05f}};
    car.single.Add(Prism(fin, -0.008f, 0.008f, kGlossBlack));
}

void AddSidePipes(Coachwork& car) {
    // The axles lie at equal distances from station 0, so a pipe from reach to -reach stops 8 cm
    // short of both arches.
    const float reach = car.hull.frontAxle - car.hull.archRadius - 0.08f;
    const Vec3 at = car.hull.Wall(0, 0.07f) + kRight * 0.055f;
    car.trim.Add(Capsule({at.x, at.y, reach}, {at.x, at.y, -reach}, 0.035f, 0.045f, kChrome));
}

// A new solid fitting needs a builder with this signature and a row here. The flat bonnet extras
// are handled in DrawOnBonnet instead.
constexpr std::pair<Extra, void (*)(Coachwork&)> kFittings[] = {{Extra::scoop, AddScoop},
                                                                {Extra::roofScoop, AddRoofScoop},
                                                                {Extra::blower, AddBlower},
                                                                {Extra::roofRails, AddRoofRails},
                                                                {Extra::roofRack, AddRoofRack},
                                                                {Extra::lightBar, AddLightBar},
                                                                {Extra::bullBar, AddBullBar},
                                                                {Extra::rallyLamps, AddRallyLamps},
                                                                {Extra::spareWheel, AddSpareWheel},
                                                                {Extra::snorkel, AddSnorkel},
                                                                {Extra::rollBar, AddRollBar},
                                                                {Extra::louvres, AddLouvres},
                                                                {Extra::fin, AddFin},
                                                                {Extra::sidePipes, AddSidePipes}};

} // namespace

void AddExtras(Coachwork& car) {
    if (car.Far()) return;
    // Runs without a test because it checks its own extras and also draws the shut lines of a
    // plain bonnet.
    DrawOnBonnet(car);
    for (const auto& [extra, add] : kFittings) {
        if (car.design.Has(extra)) add(car);
    }
}

} // namespace ruvo::art::cars
