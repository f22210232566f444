/*
 * Dresses one side of the body, working in a side view where x is the station and y the height.
 * AddFlank adds sills, intakes, vents and a mirror unless the car is far, then both wheel arches
 * at every distance, and last the door lines of a near car. FlankPoint turns a level of the wall
 * into a height, so shapes follow the body's belt and sill. Flat shapes go through the flank
 * stencil, solid ones to car.trim or car.paint, and AddArch also cuts the wheel openings out of
 * car.skin.
 */
#include "art/cars/Coachwork.h"

// The side of the body: wheel arches, doors, sills, vents and mirrors.
namespace ruvo::art::cars {
namespace {

Vec2 FlankPoint(const Hull& hull, float station, float level) { return {station, hull.Wall(station, level).y}; }

void AddArch(Coachwork& car, const Stencil& flank, float axle) {
    const Hull& hull = car.hull;
    const int pieces = car.Near() ? 12 : 8;
    const bool clad = car.design.Has(Extra::cladding), square = car.design.Has(Extra::knobblyTyres);
    const Vec2 hub{axle, car.design.wheelRadius};
    Outline arch;
    for (int i = 0; i <= pieces; ++i) {
        // The angle goes from 0 to half a turn, so the arch is listed from its front end over the
        // top to its rear end. The feet and the lip below rely on that order.
        const Vec2 ray{std::cos(kPi * i / pieces), std::sin(kPi * i / pieces)};
        // The square arch is a superellipse with exponent 2.8. It keeps the radius straight up and
        // sideways but reaches about 1.10 times as far at 45 degrees.
        const float reach =
            square ? std::pow(std::pow(std::abs(ray.x), 2.8f) + std::pow(std::abs(ray.y), 2.8f), -1 / 2.8f) : 1;
        arch.push_back(hub + ray * (hull.archRadius * reach));
    }
    // The feet stand at height 0, below the body, so the opening goes right through the sill. They
    // are drawn in by 12 mm, narrowing it slightly at the bottom.
    const Vec2 rearFoot{axle - hull.archRadius + 0.012f, 0}, frontFoot{axle + hull.archRadius - 0.012f, 0};
    Outline hole = arch;
    hole.insert(hole.end(), {rearFoot, frontFoot});
    // A far car gets a dark patch in the opening's shape, and neither lip nor well is built.
    if (car.Far()) return flank.Patch(hole, kVoid, Layer(2));

    const auto foot = [&](Vec2 at) { return flank.Hit({at.x, hull.Wall(at.x, 0.05f).y}).position; };
    Path lip;
    // A foot joins the lip if it lies below the hub. Where the body ends higher than that, the
    // extra point would turn the lip back upwards.
    if (foot(frontFoot).y < hub.y) lip.push_back(foot(frontFoot));
    for (const Vec2 point : arch) lip.push_back(flank.Hit(point).position);
    if (foot(rearFoot).y < hub.y) lip.push_back(foot(rearFoot));

    const Vec3 center{0, hub.y, axle};
    if (clad) {
        const float out = square ? 0.04f : 0.018f;
        car.trim.Add(Moulding(lip, kRight, center, {{-0.02f, 0.065f}, {out, 0.045f}, {out, -0.008f}, {-0.03f, -0.01f}},
                              kPlastic));
    } else if (car.Near()) {
        Shape edge = Moulding(lip, kRight, center,
                              {{-0.016f, 0.04f}, {0.009f, 0.017f}, {0.011f, -0.006f}, {-0.03f, -0.008f}}, kPaint);
        // Moulding's vertices come in equal runs, one run for each lip point. With 15 points and a
        // profile of 4, 60 vertices give 4 per point. The whole run takes the body's uv at that
        // point, so the lip has the same paint as the panel beside it.
        for (size_t i = 0, perPoint = edge.vertices.size() / lip.size(); i < lip.size(); ++i) {
            const Vec2 uv = flank.Hit(kFromRight.Project(lip[i])).uv;
            for (size_t k = 0; k < perPoint; ++k) edge.vertices[i * perPoint + k].uv = uv;
        }
        car.paint.Add(edge);
    }

    // The well: a dark tunnel with a back wall.
    CutOut(car.skin, kFromRight, hole);
    // The tyre's inner side is 0.012 + tyreWidth inside the half width, so this wall clears it by
    // 8.8 cm.
    const float back = hull.halfWidth - car.design.tyreWidth - 0.1f;
    Path wall;
    for (const Vec3 point : lip) wall.push_back({back, point.y, point.z});
    car.trim.AddFace(wall, kRight, kVoid);
    // Each quad joins a piece of the lip to the same piece of the back wall and is turned towards
    // the hub, from where the tunnel is seen.
    for (size_t i = 1; i < lip.size(); ++i) {
        car.trim.AddFace({lip[i - 1], lip[i], wall[i], wall[i - 1]}, center - wall[i], kVoid);
    }
}

void AddDoors(Coachwork& car, const Stencil& flank) {
    const Hull& hull = car.hull;
    std::vector<std::vector<Vec2>> lines;
    const auto at = [&](float station, float level) { return FlankPoint(hull, station, level); };
    const auto handle = [&](float station) {
        const Vec3 point = flank.Hit(at(station, 0.76f)).position;
        car.trim.Add(SoftBlock({0.04f, 0.028f, 0.15f}, 0.011f, car.design.Has(Extra::brightwork) ? kChrome : kGraphite)
                         .Move(point));
    };
    // The cladding in AddSills ends at this level as well, so the door bottoms meet its upper
    // edge.
    constexpr float kSill = 0.13f;
    const float rearArch = hull.rearAxle + hull.archRadius;
    // Stations fall towards the rear, so Min picks the one further back. The door then clears both
    // the windscreen's foot and the front arch.
    const float hinge = Min(hull.cowl - 0.12f, hull.frontAxle - hull.archRadius - 0.1f);
    // Without a pillar to follow, the front door is 1.15 long but stops 0.2 ahead of the rear
    // arch. With the hinge at 0.5 and the arch at -0.9, post is the larger of -0.65 and -0.7.
    const float post =
        car.design.pillars.empty() ? Max(hinge - 1.15f, rearArch + 0.2f) : hull.Station(car.design.pillars[0]);
    // `doors` counts one side: 2 adds a second outline and handle and carries the sill line on to
    // the rear arch.
    const float last = car.design.doors == 2 ? rearArch + 0.08f : post + 0.1f;
    lines.push_back({at(hinge - 0.02f, 1), at(hinge + 0.02f, 0.6f), at(hinge - 0.01f, kSill), at(last, kSill)});
    lines.push_back({at(post, 1), at(post + 0.02f, 0.5f), at(car.design.doors == 2 ? post + 0.02f : last, kSill)});
    handle(post + 0.17f);
    if (car.design.doors == 2) {
        // The rear door's upper corner is 0.92 behind the post, held ahead of the rear axle and
        // the cabin's end.
        const float top = Max(Max(post - 0.92f, hull.rearAxle + 0.1f), hull.cabinEnd + 0.05f);
        lines.push_back({at(top, 1), at(top + 0.03f, 0.82f), at(last, 0.5f), at(last, kSill)});
        handle(top + 0.18f);
    }
    if (car.design.Has(Extra::bed)) lines.push_back({at(hull.cabinEnd - 0.03f, 0), at(hull.cabinEnd - 0.03f, 1)});
    car.ShutLines(kFromRight, lines);
}

void AddSills(Coachwork& car, const Stencil& flank) {
    const Hull& hull = car.hull;
    const float reach = hull.frontAxle - hull.archRadius - 0.01f;
    const auto strip = [&](float level, float out, float height, const Coating& coating) {
        Path path;
        // `reach` stops 1 cm short of the front arch, and its negative does the same at the rear
        // because the axles are symmetric.
        for (const float share : {1.0f, 0.6f, -0.6f, -1.0f}) path.push_back(hull.Wall(reach * share, level));
        const std::vector<Vec2> profile{
            {-height / 2, -0.03f}, {-height / 2, out}, {height * 0.1f, out}, {height / 2, -0.01f}};
        car.trim.Add(Moulding(path, kUp, {}, profile, coating));
    };
    if (car.design.Has(Extra::skirts)) strip(0.03f, 0.06f, 0.07f, kGlossBlack);
    if (car.design.Has(Extra::cladding)) {
        flank.Patch(Rectangle({-reach, 0}, {reach, hull.Wall(0, 0.13f).y}), kPlastic, Layer(1));
    }
    if (car.design.Has(Extra::knobblyTyres)) strip(0, 0.12f, 0.05f, kGraphite);
    if (car.design.Has(Extra::moulding))
        strip(0.45f, 0.012f, 0.035f, car.design.Has(Extra::brightwork) ? kChrome : kPlastic);
}

void AddSideIntake(Coachwork& car, const Stencil& flank) {
    // Points are (metres ahead of the rear arch, level).
    const auto outline = [&car](Outline points) {
        // `points` is a copy, so it can be rewritten in place. With the rear axle at -1.3 and an
        // arch radius of 0.38, an x of 0.5 becomes station -0.42, and a negative x reaches back
        // over the arch.
        for (Vec2& point : points)
            point = FlankPoint(car.hull, car.hull.rearAxle + car.hull.archRadius + point.x, point.y);
        return car.Soft(points, 0.04f);
    };
    switch (car.design.sideIntake) {
    case SideIntake::none: break;
    case SideIntake::wedge:
        car.Opening(flank, outline({{0.12f, 0.24f}, {0.24f, 0.27f}, {0.5f, 0.74f}, {0.02f, 0.73f}}));
        break;
    case SideIntake::sweep:
        car.Opening(flank, outline({{0.08f, 0.56f}, {0.95f, 0.72f}, {0.95f, 0.75f}, {-0.08f, 0.84f}}));
        break;
    case SideIntake::slot:
        car.Opening(flank, outline({{0.09f, 0.12f}, {0.85f, 0.12f}, {0.09f, 0.42f}}));
        car.Opening(flank, outline({{-0.02f, 0.8f}, {0.42f, 0.82f}, {-0.12f, 0.94f}}));
        break;
    case SideIntake::blade:
        flank.Patch(outline({{0.12f, 0.14f}, {0.5f, 0.14f}, {0.28f, 0.99f}, {-0.06f, 0.99f}}), kGraphite, Layer(1));
        flank.Patch(outline({{0.42f, 0.2f}, {0.53f, 0.2f}, {0.39f, 0.76f}, {0.26f, 0.76f}}), kVoid, Layer(2));
        break;
    case SideIntake::gills:
        for (const float level : {0.3f, 0.45f, 0.6f}) {
            // Higher gills are longer: the front tip is at 0.68, 0.77 and 0.86.
            flank.Patch(outline({{0.1f, level}, {0.5f + level * 0.6f, level + 0.06f}, {0.08f, level + 0.1f}}), kVoid,
                        Layer(1));
        }
        break;
    }
}

void AddVents(Coachwork& car, const Stencil& flank) {
    const Hull& hull = car.hull;
    const auto at = [&](float station, float level) { return FlankPoint(hull, station, level); };
    if (car.design.Has(Extra::wingVents)) {
        const float z = hull.frontAxle - hull.archRadius - 0.07f;
        flank.Patch({at(z, 0.42f), at(z + 0.03f, 0.7f), at(z - 0.2f, 0.7f), at(z - 0.05f, 0.44f)}, kVoid, Layer(1));
        if (car.Near()) flank.Patch(Stroke(at(z + 0.02f, 0.66f), at(z - 0.24f, 0.67f), 0.016f), kChrome, Layer(2));
    }
}

void AddMirror(Coachwork& car) {
    const Vec3 foot = car.hull.Wall(car.layout.dashboard + 0.06f, 0.98f);
    const Vec3 size = car.design.height > 1.7f ? Vec3{0.17f, 0.19f, 0.1f} : Vec3{0.19f, 0.105f, 0.11f};
    // Adding half the height puts the shell's underside 3.5 cm above the foot for either size.
    const Vec3 center = foot + Vec3{0.135f, 0.035f + size.y / 2, 0};
    Shape shell = Blob(size, 2.8f, kPaint, car.Near() ? 10 : 4).Turn(0, 12).Move(center);
    // One shared uv gives the shell a single flat colour, taken from the paint at shoulder height.
    for (Shape::Vertex& vertex : shell.vertices) vertex.uv = {0.4f, kShoulderV};
    if (car.design.Has(Extra::cladding) || car.design.Has(Extra::blackRoof)) {
        car.trim.Add(shell.Coat(kGlossBlack));
    } else {
        car.paint.Add(shell);
    }
    if (!car.Near()) return;
    car.trim.Add(Tube({foot - kRight * 0.02f, center - Vec3{0.04f, size.y * 0.3f, 0}}, 0.018f, kPlastic, 4));
    // The glass is moved back before it is turned, so the offset swings round with the shell. On
    // the lower cars its back is at 0.048 + 0.011 = 0.059, just proud of the shell's 0.055.
    car.trim.Add(
        Blob(size * Vec3{0.84f, 0.8f, 0.2f}, 3.2f, kChrome, 8).Move(-kForward * 0.048f).Turn(0, 12).Move(center));
}

} // namespace

void AddFlank(Coachwork& car) {
    const Stencil flank = car.OnFlank();
    if (!car.Far()) {
        AddSills(car, flank);
        AddSideIntake(car, flank);
        AddVents(car, flank);
        AddMirror(car);
    }
    for (const float axle : {car.hull.frontAxle, car.hull.rearAxle}) AddArch(car, flank, axle);
    if (car.Near()) AddDoors(car, flank);
}

} // namespace ruvo::art::cars
