/*
 * Builds a car's cabin and sorts it into the coachwork's paint, trim, glass and inside shapes.
 * AddCabin lofts half the cabin as a single skin, takes it apart by panel, cuts the side windows
 * out of the flank and coats the rest as the design's extras ask. Open cars leave early, with a
 * windscreen in a tube frame and, unless they are far off, a hoop and a fairing. The lining is
 * made from copies of the solid panels, so it comes after the windows are cut and before the
 * panels are recoated.
 */
#include <utility>

#include "art/cars/Coachwork.h"
#include "engine/core/Lists.h"

// Roof, pillars and windows.
namespace ruvo::art::cars {
namespace {

constexpr Coating kLining{Color::Hex(0x6A6C73), 0.05f, 0, 0.08f};
constexpr float kPillarWidth = 0.05f;

enum class Panel { Side, Pillar, Roof, Glass, Seal };

/// The cabin as one smooth skin, whose cells are told apart by what they are made of.
class CabinSkin {
public:
    // Members are initialised in the order of their declaration, and Sections reads line_, rises_
    // and across_, so loft_ has to stay behind them. design_ is a reference, so the car must
    // outlive the skin.
    explicit CabinSkin(const Coachwork& car)
        : design_(car.design),
          near_(car.Near()),
          line_(car.hull.RoofLine(car.detail)),
          pieces_(Count(line_) / 5),
          rises_(near_ ? std::vector{0.0f, 0.45f, 0.82f, 1.0f} : std::vector{0.0f, 1.0f}),
          across_(near_ ? std::vector{0.93f, 0.89f, 0.8f, 0.77f, 0.48f, 0.0f}
                        : (car.Far() ? std::vector{0.9f, 0.0f} : std::vector{0.9f, 0.55f, 0.0f})),
          loft_(Sections(car.hull), kUp, kPaint) {
        for (int s = 0; s < Count(line_); ++s) {
            for (int p = 0; p < Count(rises_) + Count(across_); ++p) {
                Shape::Vertex& vertex = loft_.At(s, p);
                vertex.uv = TopUv(car.hull, vertex.position);
                // The sections stop at the centreline. A normal that leant sideways there would
                // show as a ridge where the two halves meet.
                if (vertex.position.x < 1e-3f) vertex.normal = Normalized(vertex.normal * Vec3{0, 1, 1});
            }
        }
    }

    Shape Of(Panel panel) const {
        const bool open = design_.Has(Extra::openTop);
        // An open car keeps only the first piece of the line, which also drops the extra row that
        // PanelAt counts as windscreen on a near car.
        return loft_.Cells([&](int s, int p) { return (!open || s < pieces_) && PanelAt(s, p) == panel; });
    }

private:
    std::vector<Path> Sections(const Hull& hull) const {
        std::vector<Path> sections;
        for (const Vec2 point : line_) {
            Path& section = sections.emplace_back();
            for (const float rise : rises_) section.push_back(hull.CabinSide(point, rise));
            for (const float across : across_) section.push_back(hull.CabinTop(point, across));
        }
        return sections;
    }

    Panel PanelAt(int s, int p) const {
        const int top = p - Count(rises_); // -1 on the roof's rail, then inward
        if (top < -1) return Panel::Side;
        if (top < 0) return Panel::Pillar;
        const int last = 5 * pieces_ - 1;
        const bool windscreen = s < pieces_ + (near_ ? 1 : 0);
        const bool rearWindow = s > last - pieces_ - (near_ ? 1 : 0) && !(near_ && s == last);
        if (windscreen) return near_ && top == 0 ? Panel::Seal : Panel::Glass;
        // Cells lie between neighbouring points, so Count(across_) - 2 is the innermost strip, the
        // only one left as glass between buttresses.
        if (rearWindow && design_.Has(Extra::buttresses))
            return top == Count(across_) - 2 ? Panel::Glass : Panel::Pillar;
        if (rearWindow && near_ && top <= 2) return top == 2 ? Panel::Seal : Panel::Pillar;
        if (rearWindow) return Panel::Glass;
        if (near_ && s == last) return Panel::Pillar;
        return Panel::Roof;
    }

    const CarDesign& design_;
    bool near_;
    std::vector<Vec2> line_;
    int pieces_;
    std::vector<float> rises_, across_;
    Loft loft_;
};

/// All side windows as one opening, seen from the side, in a frame that is `margin` metres wide.
Outline DaylightOpening(const Coachwork& car, float margin) {
    const Hull& hull = car.hull;
    Outline roof;
    for (const Vec2 point : hull.RoofLine(car.Near() ? Detail::Middle : car.detail)) {
        roof.push_back({hull.Wall(point.x, 1).z, point.y});
    }
    // Closes the outline well below the sill, so that the edge Inset moves there is one that the
    // sill cut removes anyway.
    roof.insert(roof.end(), {{roof.back().x, 0}, {roof.front().x, 0}});
    Outline opening = Inset(roof, margin);

    const Vec3 front = hull.Wall(hull.cowl, 1), rear = hull.Wall(hull.Station(car.design.glassEnd), 1);
    const Vec2 sillFront{front.z, front.y + 0.012f}, sillRear{rear.z, rear.y + 0.018f};
    // KeepLeft keeps what lies left of the line from its first point to its second. Rear to front
    // keeps what is above the sill; the downward line after it keeps what is ahead of the last
    // edge. With a glassLean of 0.2, that edge is 6 cm further forward at 0.3 m above the sill.
    opening = KeepLeft(opening, sillRear, sillFront);
    opening = KeepLeft(opening, sillRear + Vec2{car.design.glassLean, 1}, sillRear);
    return car.Soft(opening, 0.06f);
}

void CutSideWindows(Coachwork& car, Shape& side, Shape& solid) {
    const Outline opening = DaylightOpening(car, kPillarWidth - (car.Near() ? 0.008f : 0));
    Shape frame = CutOut(side, kFromRight, opening);
    // CutOut takes the piece from its first argument and returns it. A near car thus keeps a 14 mm
    // strip in frame; otherwise the whole opening moves to panes and the empty frame adds nothing.
    Shape panes = car.Near() ? CutOut(frame, kFromRight, Inset(opening, 0.014f)) : std::exchange(frame, {});
    solid.Add(frame.Coat(car.design.Has(Extra::brightwork) ? kChrome : kGlossBlack));
    for (const float share : car.design.pillars) {
        const Vec2 foot{car.hull.Station(share), car.design.cowlHeight};
        const Vec2 up{car.design.glassLean > 0.05f ? -0.12f : 0, 1};
        // The stroke runs from a metre below the foot to two metres above it, so that it crosses
        // the whole window, and the cut trims it to the pane.
        solid.Add(CutOut(panes, kFromRight, Stroke(foot - up, foot + up * 2, 0.085f)).Coat(kGlossBlack));
    }
    car.glass.Add(panes);
}

void AddOpenFrame(Coachwork& car, const CabinSkin& cabin) {
    const Hull& hull = car.hull;
    // The detail is fixed because the indices 0 to 2 below count on its spacing of points.
    const std::vector<Vec2> line = hull.RoofLine(Detail::Middle);
    Path frame{hull.CabinTop(line[0], 0.94f), hull.CabinTop(line[1], 0.94f)};
    for (const float across : {0.94f, 0.85f, 0.55f, 0.25f, -0.0f}) frame.push_back(hull.CabinTop(line[2], across));
    // Pulls the corner back by 15% of the last stretch, so the tube bends in two steps instead of
    // one.
    frame[2] = Lerp(frame[1], frame[2], 0.85f);
    car.trim.Add(Tube(frame, 0.024f, car.design.Has(Extra::brightwork) ? kChrome : kGlossBlack, car.Near() ? 6 : 3));
    car.glass.Add(cabin.Of(Panel::Glass)).Add(cabin.Of(Panel::Seal));
    if (car.Far()) return;

    // A hoop and a fairing behind each seat.
    const float x = -car.layout.head.x;
    const Vec3 deck{x, hull.Lid(car.layout.bulkhead, 0.5f).y, hull.Lid(car.layout.bulkhead, 0.5f).z - 0.05f};
    Path hoop;
    for (const Vec2 at :
         {Vec2{-0.17f, -0.05f}, {-0.14f, 0.16f}, {-0.07f, 0.22f}, {0.07f, 0.22f}, {0.14f, 0.16f}, {0.17f, -0.05f}}) {
        hoop.push_back(deck + Vec3{at.x, at.y, 0});
    }
    car.trim.Add(Tube(hoop, 0.022f, kAlloy, car.Near() ? 6 : 3));
    Shape fairing =
        Blob({0.4f, 0.26f, 0.85f}, 2.2f, kPaint, car.Near() ? 12 : 6).Turn(-7).Move(deck + Vec3{0, -0.02f, -0.42f});
    // Read from the final positions, so this has to follow Turn and Move.
    for (Shape::Vertex& vertex : fairing.vertices) vertex.uv = TopUv(hull, vertex.position);
    car.paint.Add(fairing);
}

/// The roof is lined only to just ahead of the driver, whose view would otherwise be a slit. For the same reason
/// the windscreen's pillars are slimmer inside than out.
void AddLining(Coachwork& car, Shape pillars, Shape roof) {
    constexpr float kSlimPillar = 0.012f;
    const Vec3 eyes = car.layout.eyes;
    // The downward line limits the cut to what is ahead of the eyes; pillars behind them keep
    // their full width. The piece cut off is dropped.
    CutOut(pillars, kFromRight, KeepLeft(DaylightOpening(car, kSlimPillar), {eyes.z, 1}, {eyes.z, 0}));
    // A headroom of 0.1 m lets the lining reach 0.19 m ahead of the eyes; one of 0.07 m ends it
    // level with them.
    const float headroom = car.hull.Roof(eyes.z + 0.15f, 0.55f).y - eyes.y;
    // Under a very low roof even that would be in the way, and too near for the camera.
    const float ahead = headroom < 0.075f ? 0 : headroom * 1.9f;
    CutOut(roof, kFromAbove, Rectangle({-1, eyes.z + ahead}, {2, car.hull.nose}));
    // Shrinking comes before turning, while the normals still point outward, and keeps the lining
    // 8 mm clear of the outer skin. Afterwards the ceiling's normals point down, which gives it
    // the full 1.1 below, while upright pillars get 0.3.
    Shape lining = pillars.Add(roof).Inflate(-0.008f).TurnInsideOut();
    // No light reaches it to show its form, so the shading is painted on.
    for (Shape::Vertex& vertex : lining.vertices)
        vertex.coating = kLining.Shaded(Lerp(0.3f, 1.1f, SmoothStep(0.45f, 0.95f, -vertex.normal.y)));
    car.inside.Add(lining);
}

void AddWipers(Coachwork& car) {
    const Hull& hull = car.hull;
    const auto onScreen = [&hull](float back, float across) {
        const Vec3 point = hull.Roof(hull.cowl - back, std::abs(across)) + Vec3{0, 0.014f, 0.01f};
        return point * Vec3{Sign1(across), 1, 1};
    };
    // Both blades point the same way: they end at -0.02 and 0.63 across, so neither is the other's
    // mirror image.
    for (const float pivot : {-0.7f, -0.05f}) {
        car.single.Add(Tube({onScreen(0, pivot), onScreen(0.025f, pivot + 0.3f), onScreen(0.035f, pivot + 0.68f)},
                            0.007f, kPlastic, 3));
    }
}

} // namespace

void AddCabin(Coachwork& car) {
    const CabinSkin cabin(car);
    if (car.Near()) AddWipers(car);
    if (car.design.Has(Extra::openTop)) return AddOpenFrame(car, cabin);

    Shape side = cabin.Of(Panel::Side), roof = cabin.Of(Panel::Roof), solid;
    car.glass.Add(cabin.Of(Panel::Glass));
    CutSideWindows(car, side, solid);
    // The rail joins the flank only after the cut, so the windows cannot eat into it.
    side.Add(cabin.Of(Panel::Pillar)).Compact();

    if (car.Near()) AddLining(car, Shape(side).Add(solid), roof);
    car.trim.Add(solid).Add(cabin.Of(Panel::Seal).Coat(kGlossBlack));
    // The first match wins. A black roof takes the flanks and pillars with it, while a pale or
    // glass one leaves them in the body's paint. A glass roof is gloss black trim and does not go
    // into car.glass.
    if (car.design.Has(Extra::blackRoof)) {
        car.trim.Add(side.Add(roof).Coat(kGlossBlack));
    } else if (car.design.Has(Extra::paleRoof) || car.design.Has(Extra::glassRoof)) {
        car.trim.Add(roof.Coat(car.design.Has(Extra::paleRoof) ? kPale : kGlossBlack));
        car.paint.Add(side);
    } else {
        car.paint.Add(side).Add(roof);
    }
}

} // namespace ruvo::art::cars
