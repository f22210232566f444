/*
 * Shapes the front and rear ends of a car. AddNose and AddTail each take a stencil of their face,
 * and FaceOutline turns (across, level) points into outlines that are opened, filled or patched on
 * it. AddBar comes first at both ends: if the bumper is a separate bar it builds it and reports
 * true, otherwise AddIntakes or AddDiffuser draws the lower face. Solid strips and fins go to
 * car.trim, while plates and exhausts go to car.single. Detail drops in steps, with fills, frames,
 * badges and shut lines kept for near cars.
 */
#include "art/cars/Coachwork.h"

// The nose and the tail: grille, intakes, bumpers, plates and exhausts.
namespace ruvo::art::cars {
namespace {

/// An outline from (across, level) points. One that starts on the centre line is continued into the other half.
Outline FaceOutline(const Coachwork& car, End end, const Outline& spots, float rounding) {
    Outline outline;
    // The test is for exactly 0, so a centre-line point must be written as 0. Moving it to -0.3
    // before the rounding keeps the softened corners and the closing edge out of the visible half.
    for (const Vec2 spot : spots) outline.push_back(car.FacePoint(end, spot.x == 0 ? -0.3f : spot.x, spot.y));
    return car.Soft(outline, rounding);
}

// Draws the pattern inside an opening that the caller has already made with car.Opening.
void Fill(const Coachwork& car, const Stencil& on, const Outline& opening, GrilleFill fill, const Coating& coating) {
    if (!car.Near()) return;
    const Extent extent(opening);
    const auto bar = [&](Vec2 from, Vec2 to, float width) {
        // Clipping to the opening lets the callers below draw strokes that overshoot it. The
        // negative offset sets the bars back into the hole instead of on the surface.
        on.Patch(Overlap(Stroke(from, to, width), opening), coating, -0.012f);
    };
    const float tall = extent.Size().y;
    if (fill == GrilleFill::slats) {
        // The loop starts at 1, so one slat fewer than `count` is drawn. An opening 0.2 tall gives
        // 0.2 / 0.045 = 4.4, hence count 4 and three slats at a quarter, half and three quarters
        // of the height.
        const int count = Clamp(static_cast<int>(tall / 0.045f), 2, 7);
        for (int i = 1; i < count; ++i) bar(extent.At(0, float(i) / count), extent.At(1, float(i) / count), 0.013f);
    } else if (fill == GrilleFill::bars) {
        // Starting at half the pitch keeps the spacing even over the centre line: 0.035 on either
        // side makes 0.07.
        for (float x = 0.035f; x < extent.high.x; x += 0.07f) bar({x, extent.low.y}, {x, extent.high.y}, 0.016f);
    } else {
        // The strokes lean sideways by 1.3 times the opening's height, 0.26 for a height of 0.2,
        // so the row has to begin well left of the centre line to fill the near corners too.
        for (float x = -0.36f; x < extent.high.x; x += 0.09f) {
            bar({x, extent.low.y}, {x + tall * 1.3f, extent.high.y}, 0.007f);
            bar({x, extent.high.y}, {x + tall * 1.3f, extent.low.y}, 0.007f);
        }
    }
}

void Frame(const Stencil& on, const Outline& outline, float width, const Coating& coating) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo closes the outline. Each stroke overruns its edge by a quarter of the width
        // at both ends, 5 mm for a 0.02 frame, to fill the notch where two straight strokes meet.
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()],
                   overrun = Normalized(to - from) * (width / 4);
        on.Patch(Stroke(from - overrun, to + overrun, width), coating, Layer(1));
    }
}

Outline GrilleOutline(const Coachwork& car) {
    const auto outline = [&car](const Outline& spots, float rounding) {
        return FaceOutline(car, End::Front, spots, rounding);
    };
    switch (car.design.grille) {
    case Grille::slim: return outline({{0, 0.62f}, {0.34f, 0.62f}, {0.43f, 0.84f}, {0, 0.84f}}, 0.04f);
    case Grille::wide: return outline({{0, 0.56f}, {0.46f, 0.56f}, {0.46f, 0.86f}, {0, 0.86f}}, 0.02f);
    // This outline and the oval reach down to level 0.14, where the middle intake would sit, so
    // AddIntakes leaves that intake out for both.
    case Grille::hex: return outline({{0, 0.14f}, {0.34f, 0.14f}, {0.48f, 0.6f}, {0.38f, 0.82f}, {0, 0.82f}}, 0.03f);
    case Grille::shield: return outline({{0, 0.47f}, {0.24f, 0.47f}, {0.36f, 0.88f}, {0, 0.88f}}, 0.06f);
    case Grille::oval: return outline({{0, 0.14f}, {0.36f, 0.14f}, {0.54f, 0.42f}, {0.4f, 0.68f}, {0, 0.68f}}, 0.12f);
    case Grille::tower: return outline({{0, 0.47f}, {0.47f, 0.47f}, {0.52f, 0.88f}, {0, 0.88f}}, 0.04f);
    case Grille::smile: return outline({{0, 0.68f}, {0.38f, 0.68f}, {0.5f, 0.78f}, {0, 0.78f}}, 0.03f);
    // The empty outline tells AddNose that there is nothing to open, fill or frame, and moves the
    // badge up.
    case Grille::none: break;
    }
    return {};
}

/// A strip round the corner of the car and across its end.
void AddBand(Coachwork& car, End end, float level, const std::vector<Vec2>& profile, const Coating& coating) {
    const Hull& hull = car.hull;
    Path path;
    for (const float across :
         car.Near() ? std::vector{0.0f, 0.3f, 0.55f, 0.75f, 0.88f, 0.96f} : std::vector{0.0f, 0.6f, 0.9f}) {
        // Points run from the centre line outwards, and the ones added below continue in that
        // order.
        path.push_back(hull.Face(end, across, level));
    }
    // `end` counts as 1 or -1 here, and the axles mirror each other about station 0, so one
    // formula finds the point 7 cm outside the wheel arch at either end.
    const Vec3 last = hull.Wall(static_cast<float>(end) * (hull.frontAxle + hull.archRadius + 0.07f), level);
    // On a short overhang the corner may already reach that far. The point is then dropped,
    // because the strip would double back on itself.
    if (std::abs(last.z) < std::abs(path.back().z) - 0.03f) path.push_back(last);
    // The strip's end turns 5 cm inward and 4 cm towards the middle of the car, which hides its
    // cut end in the body.
    path.push_back(path.back() + Vec3{-0.05f, 0, -0.04f * static_cast<float>(end)});
    // One centimetre past the centre line avoids a seam in the middle. The insert also shifts the
    // indices, so path[1] below is the original centre point.
    path.insert(path.begin(), path[0] - kRight * 0.01f);
    // Equal levels on the face differ in height as the body's belt rises and falls. Taking the
    // centre point's height for the whole path keeps the bumper horizontal.
    for (Vec3& point : path) point.y = path[1].y;
    car.trim.Add(Moulding(path, kUp, {}, profile, coating));
}

/// True for the bumpers that are a bar of their own.
bool AddBar(Coachwork& car, End end) {
    if (car.design.bumper == Bumper::chrome) {
        AddBand(car, end, 0.3f, {{-0.055f, -0.02f}, {-0.045f, 0.04f}, {0, 0.062f}, {0.045f, 0.045f}, {0.055f, -0.02f}},
                kChrome);
    } else if (car.design.bumper == Bumper::rugged) {
        AddBand(car, end, 0.26f, {{-0.19f, -0.06f}, {-0.07f, 0.06f}, {0.09f, 0.062f}, {0.115f, -0.02f}}, kPlastic);
    } else {
        // False sends the caller on to draw intakes or a diffuser in the body itself.
        return false;
    }
    return true;
}

void AddIntakes(Coachwork& car, const Stencil& nose) {
    const Bumper bumper = car.design.bumper;
    const auto intake = [&](const Outline& spots, GrilleFill fill) {
        const Outline outline = FaceOutline(car, End::Front, spots, 0.03f);
        car.Opening(nose, outline);
        Fill(car, nose, outline, fill, kGraphite);
    };
    const bool middleIsFree = car.design.grille != Grille::hex && car.design.grille != Grille::oval;
    if (bumper == Bumper::plain) {
        if (middleIsFree) intake({{0, 0.1f}, {0.5f, 0.1f}, {0.42f, 0.42f}, {0, 0.42f}}, GrilleFill::slats);
        nose.Patch(FaceOutline(car, End::Front, {{0.62f, 0.16f}, {0.82f, 0.16f}, {0.84f, 0.38f}, {0.6f, 0.32f}}, 0.03f),
                   kPlastic, Layer(1));
        if (car.Near())
            nose.Patch(Ellipse(car.FacePoint(End::Front, 0.73f, 0.26f), {0.032f, 0.032f}, 8), kLampLens, Layer(2));
    } else if (bumper == Bumper::sport) {
        if (middleIsFree) intake({{0, 0.09f}, {0.5f, 0.09f}, {0.38f, 0.48f}, {0, 0.48f}}, GrilleFill::mesh);
        intake({{0.61f, 0.12f}, {0.84f, 0.12f}, {0.86f, 0.52f}, {0.57f, 0.4f}}, GrilleFill::slats);
    } else if (bumper == Bumper::aero) {
        if (middleIsFree) intake({{0, 0.09f}, {0.36f, 0.09f}, {0.26f, 0.46f}, {0, 0.46f}}, GrilleFill::mesh);
        // Without a middle intake the side ones start further out, clear of the grille. The oval
        // reaches 0.54 across at level 0.42, and the inner edge then runs from 0.56 to 0.58.
        intake({{middleIsFree ? 0.44f : 0.56f, 0.1f},
                {0.85f, 0.1f},
                {0.87f, 0.66f},
                {middleIsFree ? 0.35f : 0.58f, 0.52f}},
               GrilleFill::slats);
    } else {
        // The bumpers left over, jaws among them, get one mouth across the whole nose with a
        // raised blade in it.
        intake({{0, 0.09f}, {0.8f, 0.09f}, {0.87f, 0.58f}, {0, 0.46f}}, GrilleFill::mesh);
        nose.Raise(FaceOutline(car, End::Front, {{0.46f, 0.07f}, {0.51f, 0.07f}, {0.39f, 0.55f}, {0.33f, 0.55f}}, 0),
                   kGlossBlack, 0.015f);
    }
    // The lip's height grows with the bumper: 0.025 for plain, 0.06 for sport and 0.095 for the
    // rest.
    const float splitter = bumper == Bumper::plain ? 0.025f : (bumper == Bumper::sport ? 0.06f : 0.095f);
    AddBand(car, End::Front, 0.01f, {{-0.02f, -0.03f}, {-0.02f, splitter}, {0.004f, splitter}, {0.025f, -0.02f}},
            bumper == Bumper::plain ? kPlastic : kGlossBlack);
}

void AddDiffuser(Coachwork& car, const Stencil& tail) {
    const Bumper bumper = car.design.bumper;
    const float top = bumper == Bumper::plain ? 0.17f : 0.29f;
    // The lower edge is at level -0.2, under the bottom of the body, so the patch covers the face
    // right down to its edge. It is also drawn on far cars, as the return comes after it.
    tail.Patch(FaceOutline(car, End::Rear, {{0, -0.2f}, {0.95f, -0.2f}, {0.78f, top}, {0, top}}, 0.04f), kPlastic,
               Layer(1));
    if (car.Far()) return;
    if (bumper == Bumper::aero || bumper == Bumper::jaws) {
        const Outline vent =
            FaceOutline(car, End::Rear, {{0.5f, 0.38f}, {0.86f, 0.34f}, {0.86f, 0.6f}, {0.36f, 0.6f}}, 0.03f);
        car.Opening(tail, vent, 0.03f);
        Fill(car, tail, vent, GrilleFill::slats, kGraphite);
    } else if (car.Near()) {
        tail.Patch(FaceOutline(car, End::Rear, {{0.62f, 0.34f}, {0.82f, 0.34f}, {0.83f, 0.38f}, {0.6f, 0.38f}}, 0),
                   kLampDarkRed, Layer(1));
    }
    if (bumper == Bumper::plain || !car.Near()) return;
    for (const float across : {0.17f, 0.31f, 0.45f}) {
        const Vec3 foot = car.hull.Face(End::Rear, across, 0), head = car.hull.Face(End::Rear, across, 0.22f);
        // The profile is (z, y). Stations are negative at the tail, so the fin sticks out 3 cm
        // behind the face and runs 20 cm forward under the car.
        const Outline fin{{head.z, head.y}, {head.z - 0.03f, foot.y - 0.015f}, {foot.z + 0.2f, foot.y - 0.015f}};
        car.trim.Add(Prism(fin, foot.x - 0.007f, foot.x + 0.007f, kGlossBlack));
    }
}

void AddPlate(Coachwork& car, Vec3 face) {
    // The sign of face.z tells front from rear, so `inward` points to the middle of the car for
    // both plates.
    const Vec3 inward = kForward * -Sign1(face.z);
    car.single.Add(Block({kPlateSize.x, kPlateSize.y, 0.01f}, kPale).Move(face + inward * 0.005f));
    if (!car.Near()) return;
    // The plate is 0.01 thick and its outer surface lies at `face`. The holder's lies at 0.034 -
    // 0.03 = 4 mm behind that, so it shows as a 1 cm border and does not fight with the plate for
    // the same depth.
    car.single.Add(Block({kPlateSize.x + 0.02f, kPlateSize.y + 0.02f, 0.06f}, kPlastic).Move(face + inward * 0.034f));
    // Changing side with the sign puts the strip at the same hand for a viewer facing either end.
    const Vec3 strip{Sign1(face.z) * (kPlateSize.x / 2 - 0.016f), 0, 0};
    car.single.Add(Block({0.032f, kPlateSize.y, 0.004f}, {Color::Hex(0x1848B8), 0.6f}).Move(face + strip));
}

void AddBadge(const Stencil& on, Vec2 center) {
    on.Patch(
        {center - Vec2{0, 0.03f}, center + Vec2{0.05f, 0.018f}, center + Vec2{0, 0.03f}, center + Vec2{-0.05f, 0.018f}},
        kChrome, Layer(4));
}

} // namespace

void AddNose(Coachwork& car) {
    const Stencil nose = car.OnFace(End::Front);
    const Outline grille = GrilleOutline(car);
    const bool bright = car.design.Has(Extra::brightwork);
    if (!grille.empty()) {
        car.Opening(nose, grille);
        Fill(car, nose, grille, car.design.grilleFill, bright ? kChrome : kGraphite);
        if (car.Near()) Frame(nose, grille, bright ? 0.02f : 0.014f, bright ? kChrome : kGlossBlack);
    }
    // AddBar has to be asked first: it also builds its bar on far cars, and testing the distance
    // before it would lose that bar.
    if (!AddBar(car, End::Front) && !car.Far()) AddIntakes(car, nose);
    if (!car.Far()) AddPlate(car, car.layout.frontPlate);
    // The oval ends at level 0.68, so the badge sits above it at 0.85, as on a nose without a
    // grille. The other grilles span 0.72 and carry the badge.
    if (car.Near())
        AddBadge(nose,
                 car.FacePoint(End::Front, 0, grille.empty() || car.design.grille == Grille::oval ? 0.85f : 0.72f));
}

void AddTail(Coachwork& car) {
    const Stencil tail = car.OnFace(End::Rear);
    if (!AddBar(car, End::Rear)) AddDiffuser(car, tail);
    if (car.design.Has(Extra::blackTail)) {
        const Outline panel =
            FaceOutline(car, End::Rear, {{0, 0.55f}, {0.76f, 0.6f}, {0.86f, 0.87f}, {0, 0.88f}}, 0.05f);
        tail.Patch(panel, kPlastic.Shaded(0.7f), Layer(0) + 0.001f);
    }
    AddPlate(car, car.layout.rearPlate);
    if (car.Far()) return;

    const float radius = car.design.exhaust == Exhaust::single ? 0.034f : 0.048f;
    const int sides = car.Near() ? 10 : 5;
    // Each tip is the pipe's outer rim. The tube runs 22 cm into the body, and a dark dish 1.5 cm
    // deep closes the bore at 0.78 of the radius.
    for (const Vec3 tip : car.layout.exhausts) {
        Shape pipe = Lathe({{-0.22f, radius}, {0, radius}, {0, radius * 0.78f}}, sides, kChrome);
        car.single.Add(pipe.Add(Lathe({{0, radius * 0.78f}, {-0.015f, 0}}, sides, kVoid)).Turn(0, 90).Move(tip));
    }
    if (!car.Near()) return;
    AddBadge(tail, car.FacePoint(End::Rear, 0, car.design.tailLamps == TailLamps::bar ? 0.66f : 0.78f));
    const auto at = [&car](float across, float level) { return car.FacePoint(End::Rear, across, level); };
    tail.Patch(Rectangle(at(0.32f, 0.41f), at(0.43f, 0.445f)), kLampLens, Layer(1));
    car.ShutLines(kFromBehind, {{at(0, 0.56f), at(0.62f, 0.56f), at(0.66f, 0.99f)}});
}

} // namespace ruvo::art::cars
