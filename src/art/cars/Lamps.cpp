/*
 * Lays each lamp on the body as a stack of flat outlines, projected onto the skin. The two public
 * functions set up a projection for the lamp's place and size, hand it to a painter and let a
 * switch on the design's lamp shape draw the layers. The painter keeps the latest housing and
 * trims parts to it, so a housing has to be drawn before its parts. Close up the parts are drawn;
 * further off the housing step alone makes the lamp.
 */
#include "art/cars/Coachwork.h"

// Head and tail lamps. Their outlines are in metres round the lamp's middle, with x running outward.
namespace ruvo::art::cars {
namespace {

/// Looks at a lamp half from the end of the car and half squarely, so that it wraps round the corner unstretched.
Stencil OnLamp(Coachwork& car, End end, FaceSpot spot, float size) {
    const Vec3 center = car.hull.Face(end, spot.across, spot.level);
    // The end's sign, 1 at the front and -1 at the rear, turns the pull towards the nose or the
    // tail.
    const Vec3 outward =
        Normalized(car.hull.FaceNormal(end, spot.across, spot.level) + kForward * (0.35f * static_cast<float>(end)));
    // At the rear the cross product points towards the centre line, so the sign turns it back.
    // That way x runs outward at both ends.
    const Vec3 across = Normalized(Cross(kUp, outward)) * static_cast<float>(end);
    // Both axes are divided by the size, so an outline covers more of the body as the size grows:
    // at size 2 a point 0.4 m out reads as 0.2.
    const View view{across / size, Cross(outward, across) * (static_cast<float>(end) / size), outward, center};
    // Limits the patch to surfaces within 0.8 m of the lamp, since the line of sight also runs on
    // to the other end of the car. The middle is captured by value because the stencil outlives
    // this function.
    return {car.skin, car.trim, view, [center](Vec3 at) { return Distance(at, center) < 0.8f; }};
}

/// Draws the layers of one lamp; further off its parts become one patch in the colour of the light.
class LampPainter {
public:
    // Car and stencil are held by reference and must outlive the painter. The light is copied, as
    // the tail lamps pass a temporary.
    LampPainter(const Coachwork& car, const Stencil& on, const Coating& light) : car_(car), on_(on), light_(light) {}

    void Housing(const Outline& outline, float rounding, const Coating& coating) {
        housing_ = car_.Soft(outline, rounding);
        if (!car_.Far()) on_.Patch(housing_, coating, Layer(1));
        // Makes up for the parts when they are left out. At middle distance the light is inset by
        // 16 mm, which leaves a rim of the housing's coating; far off it fills the whole outline.
        if (!car_.Near()) on_.Patch(car_.Far() ? housing_ : Inset(housing_, 0.016f), light_, Layer(3));
    }
    /// Inside the last housing.
    void Part(const Outline& outline, const Coating& coating, int layer = 2) const {
        // Trimming to 8 mm inside the housing keeps a rim visible and lets callers run lines past
        // the edge without spilling onto the paint.
        if (car_.Near()) on_.Patch(Overlap(outline, Inset(housing_, 0.008f)), coating, Layer(layer));
    }
    // Lines lie a layer above ordinary parts, so they may cross them.
    void Line(Vec2 from, Vec2 to, float width, const Coating& coating) const {
        Part(Stroke(from, to, width), coating, 3);
    }
    // The white core covers 0.7 of the radius, so a projector of 0.04 m shows an alloy ring 12 mm
    // wide.
    void Projector(Vec2 center, float radius) const {
        Part(Ellipse(center, {radius, radius}, 10), kAlloy);
        Part(Ellipse(center, Vec2{radius, radius} * 0.7f, 10), kLampWhite, 3);
    }
    /// A round lamp of its own: bezel, ring of light, lens.
    void Round(Vec2 center, float radius, const Coating& bezel, const Coating& ring, const Coating& lens) {
        const auto disc = [&](float share) {
            return Ellipse(center, Vec2{radius, radius} * share, car_.Near() ? 14 : 8);
        };
        Housing(disc(1), 0, bezel);
        // Further off, Housing has already laid down the light.
        if (!car_.Near()) return;
        // These need no trimming, as the shares nest by themselves: with a radius of 0.098 the
        // ring reaches 0.083 and the lens 0.059.
        on_.Patch(disc(0.85f), ring, Layer(2));
        on_.Patch(disc(0.6f), lens, Layer(3));
    }

private:
    const Coachwork& car_;
    const Stencil& on_;
    Coating light_;
    // Empty until the first Housing; a later one replaces it, and with it the limit for the parts
    // that follow.
    Outline housing_;
};

void DrawHeadLamp(LampPainter& lamp, const CarDesign& design) {
    // Brightwork shows on the block, round and twin shapes; the others keep a gloss black housing.
    const Coating& bezel = design.Has(Extra::brightwork) ? kChrome : kGlossBlack;
    switch (design.headLamps) {
    case HeadLamps::swept:
        lamp.Housing({{-0.21f, -0.055f}, {0.1f, -0.06f}, {0.24f, 0.075f}, {-0.14f, 0.04f}}, 0.035f, kGlossBlack);
        lamp.Projector({-0.06f, -0.002f}, 0.036f);
        lamp.Projector({0.04f, 0.004f}, 0.042f);
        lamp.Line({-0.2f, -0.04f}, {0.1f, -0.045f}, 0.014f, kLampWhite);
        lamp.Line({0.1f, -0.04f}, {0.2f, 0.06f}, 0.022f, kLampAmber);
        break;
    case HeadLamps::slim:
        lamp.Housing({{-0.19f, -0.04f}, {0.17f, -0.04f}, {0.22f, 0.048f}, {-0.23f, 0.03f}}, 0.02f, kGlossBlack);
        lamp.Line({-0.21f, 0.014f}, {0.2f, 0.031f}, 0.016f, kLampWhite);
        // Three lenses 60 mm wide at a pitch of 90 mm leave 30 mm of black between them.
        for (const float x : {-0.08f, 0.01f, 0.1f})
            lamp.Part(Rectangle({x - 0.03f, -0.026f}, {x + 0.03f, 0.002f}), kLampLens);
        break;
    case HeadLamps::blade:
        lamp.Housing({{-0.2f, -0.07f}, {0.1f, -0.035f}, {0.2f, 0.11f}, {-0.06f, 0.025f}}, 0.015f, kGlossBlack);
        lamp.Line({-0.17f, -0.055f}, {0.09f, -0.018f}, 0.016f, kLampWhite);
        lamp.Line({0.085f, -0.022f}, {0.17f, 0.09f}, 0.016f, kLampWhite);
        // The height climbs with x to follow the slanting outline: -0.001 at x = -0.03 and 0.0215
        // at x = 0.045.
        for (const float x : {-0.03f, 0.045f}) lamp.Projector({x, 0.008f + x * 0.3f}, 0.022f);
        break;
    case HeadLamps::drop:
        lamp.Housing({{-0.1f, -0.09f}, {0.05f, -0.1f}, {0.12f, 0.02f}, {0.09f, 0.15f}, {-0.06f, 0.05f}}, 0.06f,
                     kGlossBlack);
        lamp.Projector({-0.01f, -0.03f}, 0.045f);
        lamp.Projector({0.04f, 0.05f}, 0.03f);
        lamp.Line({0.05f, -0.08f}, {0.105f, 0.03f}, 0.016f, kLampWhite);
        break;
    case HeadLamps::hook:
        // The upright limb comes first together with its line, because the second housing takes
        // over the trimming and would cut that line off.
        lamp.Housing({{0.08f, -0.19f}, {0.14f, -0.18f}, {0.19f, 0.04f}, {0.11f, 0.04f}}, 0.01f, kGlossBlack);
        lamp.Line({0.112f, -0.17f}, {0.15f, 0.03f}, 0.02f, kLampWhite);
        lamp.Housing({{-0.2f, -0.035f}, {0.17f, -0.03f}, {0.19f, 0.055f}, {-0.16f, 0.025f}}, 0.015f, kGlossBlack);
        lamp.Line({-0.17f, 0.006f}, {0.17f, 0.034f}, 0.016f, kLampWhite);
        for (const float x : {-0.02f, 0.07f}) lamp.Projector({x, -0.005f}, 0.02f);
        break;
    case HeadLamps::block:
        lamp.Housing(Rectangle({-0.15f, -0.07f}, {0.19f, 0.07f}), 0.02f, bezel);
        lamp.Part(Rectangle({-0.14f, -0.056f}, {0.09f, 0.056f}), kLampLens);
        // Lies wholly within the lens, so it needs the higher layer to be seen.
        lamp.Part(Ellipse({-0.025f, 0}, {0.06f, 0.042f}, 10), kLampWhite, 3);
        lamp.Part(Rectangle({0.102f, -0.056f}, {0.18f, 0.056f}), kLampAmber);
        break;
    case HeadLamps::stack:
        lamp.Housing({{-0.11f, -0.1f}, {0.1f, -0.12f}, {0.12f, 0.11f}, {-0.13f, 0.1f}}, 0.03f, kGlossBlack);
        for (const float y : {-0.045f, 0.045f}) lamp.Projector({-0.03f, y}, 0.04f);
        lamp.Line({0.06f, -0.1f}, {0.075f, 0.1f}, 0.022f, kLampWhite);
        break;
    case HeadLamps::round: lamp.Round({}, 0.098f, bezel, kLampWhite, kLampLens); break;
    case HeadLamps::twin:
        // The discs run from -0.14 to 0 and from 0.015 to 0.155, so 15 mm stay free between them.
        for (const float x : {-0.07f, 0.085f}) lamp.Round({x, 0}, 0.07f, bezel, kLampWhite, kLampLens);
        break;
    }
}

void DrawTailLamp(LampPainter& lamp, const CarDesign& design) {
    const Coating& bezel = design.Has(Extra::brightwork) ? kChrome : kGlossBlack;
    switch (design.tailLamps) {
    case TailLamps::wedge:
        // The housing is itself dark red, so the area round the bright lines still reads as part
        // of the lamp.
        lamp.Housing({{-0.2f, -0.02f}, {0.02f, -0.07f}, {0.2f, -0.06f}, {0.23f, 0.06f}, {-0.24f, 0.045f}}, 0.025f,
                     kLampDarkRed);
        lamp.Line({-0.22f, 0.022f}, {0.21f, 0.035f}, 0.022f, kLampRed);
        lamp.Line({0.02f, -0.045f}, {0.19f, -0.038f}, 0.018f, kLampRed);
        lamp.Part(Rectangle({-0.1f, -0.02f}, {0.08f, 0}), kLampLens);
        break;
    // Shares the blade's lamp; the strip across the tail is added afterwards in AddTailLamps.
    case TailLamps::bar:
    case TailLamps::blade:
        lamp.Housing({{-0.2f, -0.02f}, {0.17f, -0.055f}, {0.21f, 0.035f}, {-0.23f, 0.03f}}, 0.015f, kGlossBlack);
        lamp.Line({-0.22f, 0.01f}, {0.2f, 0.012f}, 0.022f, kLampRed);
        lamp.Line({0.02f, -0.018f}, {0.18f, -0.034f}, 0.016f, kLampRed);
        break;
    case TailLamps::block:
        lamp.Housing(Rectangle({-0.18f, -0.065f}, {0.18f, 0.065f}), 0.015f, bezel);
        // The panes stop 7 to 10 mm short of one another, so the bezel shows as a frame between
        // them.
        lamp.Part(Rectangle({-0.17f, -0.055f}, {0.17f, 0.015f}), kLampRed);
        lamp.Part(Rectangle({-0.02f, 0.022f}, {0.17f, 0.055f}), kLampAmber);
        lamp.Part(Rectangle({-0.17f, 0.022f}, {-0.03f, 0.055f}), kLampLens);
        break;
    case TailLamps::upright:
        lamp.Housing({{-0.06f, -0.15f}, {0.075f, -0.14f}, {0.06f, 0.14f}, {-0.07f, 0.14f}}, 0.025f, kLampDarkRed);
        lamp.Part(Rectangle({-0.05f, 0.02f}, {0.05f, 0.125f}), kLampRed);
        lamp.Part(Rectangle({-0.05f, -0.035f}, {0.055f, 0.005f}), kLampLens);
        lamp.Part(Rectangle({-0.045f, -0.125f}, {0.055f, -0.05f}), kLampRed);
        break;
    case TailLamps::triple:
        lamp.Housing(Rectangle({-0.17f, -0.07f}, {0.17f, 0.07f}), 0.025f, kGlossBlack);
        // Bars 24 mm high at a pitch of 40 mm leave 16 mm of black between them.
        for (const float y : {-0.04f, 0.0f, 0.04f}) lamp.Line({-0.15f, y}, {0.15f, y}, 0.024f, kLampRed);
        break;
    case TailLamps::round: lamp.Round({0.04f, 0}, 0.082f, bezel, kLampRed, kLampDarkRed); break;
    case TailLamps::twin:
        for (const float x : {-0.085f, 0.075f}) lamp.Round({x, 0}, 0.066f, bezel, kLampRed, kLampDarkRed);
        break;
    }
}

} // namespace

void AddHeadLamps(Coachwork& car) {
    // Declared ahead of the painter, which keeps a reference to it.
    const Stencil on = OnLamp(car, End::Front, car.layout.headLampSpot, car.design.headLampSize);
    LampPainter lamp(car, on, kLampLens);
    DrawHeadLamp(lamp, car.design);
}

void AddTailLamps(Coachwork& car) {
    const Stencil on = OnLamp(car, End::Rear, car.layout.tailLampSpot, car.design.tailLampSize);
    // The light for views without parts is a shade darker than the red of the parts themselves.
    LampPainter lamp(car, on, kLampRed.Shaded(0.75f));
    DrawTailLamp(lamp, car.design);
    if (car.design.tailLamps != TailLamps::bar) return;
    // At size 1 the lamp's outline reaches 0.23 inward from its middle. Ending the strip at 0.18
    // makes the two overlap, so no paint shows at the joint, and the lift of 8 mm brings it about
    // level with the lamp's longer red line at 0.01.
    const Vec2 lampEnd{car.layout.tailLamp.x - 0.18f, car.layout.tailLamp.y + 0.008f};
    const Stencil tail = car.OnFace(End::Rear);
    // Starting at -0.1 carries the strip over the centre line, so the two halves meet without a
    // gap. The backing is 48 mm wide against 22 mm of red, a border of 13 mm on either side.
    if (car.Near()) tail.Patch(Stroke({-0.1f, lampEnd.y}, lampEnd, 0.048f), kGlossBlack, Layer(1));
    // Drawn at every level of detail, unlike its black border.
    tail.Patch(Stroke({-0.1f, lampEnd.y}, lampEnd, 0.022f), kLampRed, Layer(3));
}

} // namespace ruvo::art::cars
