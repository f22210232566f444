/*
 * Models parts that are added to a car: spoilers, a police light bar and a kit for flying. A
 * spoiler starts as a row of `kSpoilers`, which `SpoilerFitter` shapes from points on the hull's
 * roof or lid, so that one design follows different bodies. Spoilers and the fly kit are made as a
 * right half, which `AddPair` completes at the end; pieces are therefore placed from the centre
 * line outward.
 */
#include "art/cars/Accessories.h"

#include "art/cars/CarCatalog.h"
#include "art/shape/Solids.h"

namespace ruvo::art::cars {
namespace {

enum class Mount {
    Lip,    ///< it grows out of the body
    Hoop,   ///< its ends curve down to the body
    Struts, ///< it stands on two
    Swan,   ///< it hangs from two
    Ends,   ///< its end plates reach the body
    Pylon,  ///< it stands on one
};

struct SpoilerDesign {
    Mount mount;
    float height, chord; ///< metres
    float span;          ///< of the body's width
    // Negative where the tips trail behind the middle.
    float sweep;         ///< how far the tips lie ahead of the middle
    // Negative where the middle arches up instead.
    float dip;           ///< how far the middle sags
    float plate;         ///< the height of the end plates; 0 for none
    int decks;
};

// A row's place is the design number that `SpoilerFor` takes, so moving rows changes which spoiler
// a number means.
constexpr SpoilerDesign kSpoilers[] = {{Mount::Lip, 0.035f, 0.11f, 0.86f, 0, 0, 0, 1},
                                       {Mount::Lip, 0.05f, 0.2f, 0.95f, 0, 0, 0, 1},
                                       {Mount::Lip, 0.1f, 0.17f, 0.98f, 0, 0, 0, 1},
                                       {Mount::Lip, 0.14f, 0.3f, 0.8f, 0, 0.03f, 0, 1},
                                       {Mount::Struts, 0.08f, 0.17f, 0.9f, 0.04f, 0, 0, 1},
                                       {Mount::Struts, 0.11f, 0.2f, 0.95f, 0, 0, 0.08f, 1},
                                       {Mount::Hoop, 0.13f, 0.2f, 0.92f, 0.06f, -0.01f, 0, 1},
                                       {Mount::Ends, 0.16f, 0.21f, 0.86f, 0, 0, 0.05f, 1},
                                       {Mount::Struts, 0.15f, 0.22f, 1, 0.1f, 0.02f, 0, 1},
                                       {Mount::Hoop, 0.22f, 0.25f, 0.95f, 0.1f, -0.03f, 0, 1},
                                       {Mount::Struts, 0.22f, 0.24f, 1.02f, 0, 0, 0.14f, 1},
                                       {Mount::Ends, 0.27f, 0.3f, 0.94f, 0, 0, 0.1f, 1},
                                       {Mount::Pylon, 0.18f, 0.25f, 1, -0.12f, 0.03f, 0.08f, 1},
                                       {Mount::Struts, 0.2f, 0.28f, 1.08f, 0.14f, 0.05f, 0.1f, 1},
                                       {Mount::Swan, 0.28f, 0.29f, 1.1f, 0, 0, 0.18f, 1},
                                       {Mount::Pylon, 0.26f, 0.28f, 1.1f, 0.16f, -0.05f, 0.14f, 1},
                                       {Mount::Ends, 0.22f, 0.24f, 0.96f, 0.05f, 0, 0.17f, 2},
                                       {Mount::Swan, 0.24f, 0.3f, 1.14f, 0.1f, 0.07f, 0.12f, 1},
                                       {Mount::Struts, 0.27f, 0.25f, 1.08f, 0, 0.02f, 0.25f, 2},
                                       {Mount::Swan, 0.3f, 0.3f, 1.18f, 0.05f, 0.04f, 0.3f, 2}};
// Keeps a row for each spoiler in the catalog.
static_assert(std::size(kSpoilers) == CarPartCount(CarPart::Spoiler));

/// An upturned wing's section, whose nose is at `lead`.
Path Aerofoil(Vec3 lead, float chord, float pitch, float roll = 0) {
    // Runs from the trailing edge over the top to the nose, and back along the underside. x is the
    // share of the chord behind the nose, y the height. The nose must stay the fourth point,
    // because `Wing` splits the section there. As it is (0, 0), pitch and roll turn the section
    // about `lead`.
    Path section;
    for (const Vec2 at :
         {Vec2{1, 0.02f}, {0.5f, 0.02f}, {0.12f, 0.05f}, {0, 0}, {0.12f, -0.08f}, {0.5f, -0.09f}, {1, -0.005f}}) {
        section.push_back(lead +
                          Quat::FromEuler(0, 0, roll) * (Quat::FromEuler(pitch, 0, 0) * Vec3{0, at.y, -at.x}) * chord);
    }
    return section;
}

/// Skins aerofoils that run outward from the centre line, and closes the tip.
Shape Wing(const std::vector<Path>& sections, const Coating& coating) {
    std::vector<Path> upper, lower;
    for (const Path& section : sections) {
        // Points 0 to 3 make the upper skin and 3 to 6 the lower one. Both contain the nose, so no
        // gap opens between them.
        upper.emplace_back(section.begin(), section.begin() + 4);
        lower.emplace_back(section.begin() + 3, section.end());
    }
    Shape wing = Loft(upper, kUp, coating).Cells().Add(Loft(lower, -kUp, coating).Cells());
    // Only the last section gets a face. The first stays open, since a spoiler's other half meets
    // it on the centre line.
    wing.AddFace(sections.back(), kRight, coating);
    return wing;
}

/// Builds the right half of a spoiler on the surface that it stands on.
class SpoilerFitter {
public:
    // On a roof a spoiler gets 0.6 of its height: 0.2 becomes 0.12. The hull and the design are
    // kept by reference and have to outlive the fitter.
    SpoilerFitter(const Hull& hull, const SpoilerDesign& design)
        : hull_(hull), layout_(hull), design_(design), height_(design.height * (layout_.spoilerOnRoof ? 0.6f : 1)) {}

    Spoiler Half() const {
        // A lip is one piece with the body, so decks, plates and supports do not come into it.
        if (design_.mount == Mount::Lip) return {Lip(), {}};
        Spoiler half;
        for (int deck = 0; deck < design_.decks; ++deck) half.painted.Add(Blade(deck));
        // All these pieces are coated with `kPaint`; only the shape that they are added to keeps
        // the painted ones apart from the black.
        if (design_.plate > 0) (design_.mount == Mount::Ends ? half.painted : half.black).Add(EndPlate());
        if (design_.mount != Mount::Hoop && design_.mount != Mount::Ends) half.black.Add(Support());
        return half;
    }

private:
    Vec3 Base(float ahead, float across) const {
        // Stays at least 0.03 ahead of the tail, so that a piece reaching backward still finds a
        // surface beneath it.
        const float station = Max(layout_.spoilerStation + ahead, hull_.tail + 0.03f);
        return layout_.spoilerOnRoof ? hull_.Roof(station, across) : hull_.Lid(station, across);
    }

    /// Where something of that length stands: sunk far enough that its heel meets a falling tail too.
    Vec3 Foot(float ahead, float length, float across) const {
        const Vec3 toe = Base(ahead, across);
        // The lower of the two heights, less 0.02: with the toe at 0.90 and the heel at 0.86 the
        // foot lies at 0.84. Taking the toe alone would leave the heel in the air.
        return {toe.x, Min(toe.y, Base(ahead - length, across).y) - 0.02f, toe.z};
    }

    /// The blade's leading edge; `out` is 0..1 from the middle to the tip.
    Vec3 Lead(float out) const {
        const Vec3 middle = Base(0.06f, 0), edge = Base(0.06f, 1);
        // Measured from the higher of middle and edge, so a domed or a hollow lid gets its
        // clearance either way. The dip is full in the middle, three quarters halfway out and
        // nothing at the tip.
        const float y = Max(middle.y, edge.y) + height_ - design_.dip * (1 - out * out);
        // The sweep is shared out about the mount: with 0.1 the middle moves back by 0.05 and the
        // tips move forward by as much.
        return {edge.x * design_.span * out, y, middle.z + 0.04f + design_.sweep * (out * out - 0.5f)};
    }

    Shape Lip() const {
        std::vector<Path> top, back;
        for (const float out : {0.0f, 0.35f, 0.6f, 0.78f, 0.9f, 1.0f}) {
            // The sixth power keeps the lip nearly whole far out and then drops it quickly: the
            // factor is 0.97 at 0.6, 0.63 at 0.9 and 0.3 at the tip. That is why the steps crowd
            // together toward the end.
            const float across = out * design_.span, fade = 1 - 0.7f * std::pow(out, 6.0f);
            const Vec3 root = Base(design_.chord - 0.1f, across), heel = Base(-0.1f, across);
            const float rise = (height_ - design_.dip * (1 - out)) * fade;
            const Vec3 crest{heel.x, Max(heel.y, root.y - 0.02f) + rise,
                             heel.z - (layout_.spoilerOnRoof ? design_.chord * 0.6f : 0.05f) * fade};
            // The middle point sinks below the straight line from root to crest by 0.12 of the
            // rise, which hollows the slope.
            top.push_back({root, Lerp(root, crest, 0.55f) - kUp * (rise * 0.12f), crest});
            // A narrow rim, then down to a heel 0.02 beneath the surface, so that no slit shows
            // along the body.
            back.push_back({crest, crest - kUp * 0.012f, heel - kUp * 0.02f});
        }
        Shape lip = Loft(top, kUp, kPaint).Cells().Add(Loft(back, -kForward - kUp * 0.3f, kPaint).Cells());
        lip.AddFace({top.back()[0], top.back()[2], back.back()[2]}, kRight, kPaint);
        return lip;
    }

    Shape Blade(int deck) const {
        // The second deck stands 0.1 higher and 0.45 of a chord further back, and is shorter and
        // steeper. For deck 0 the step is zero.
        const Vec3 step = Vec3{0, 0.1f, -design_.chord * 0.45f} * static_cast<float>(deck);
        const float chord = design_.chord * (deck ? 0.6f : 1), pitch = deck ? 26 : 11;
        const bool hoop = design_.mount == Mount::Hoop;
        std::vector<Path> sections;
        // A hoop's level part ends early to leave room for the bend. The two sections added below
        // roll by 50 and then 85 degrees, the last one at the foot, and `Wing` skins blade and
        // legs in one piece.
        for (const float out : {0.0f, 0.3f, 0.6f, hoop ? 0.84f : 1.0f})
            sections.push_back(Aerofoil(Lead(out) + step, chord, pitch));
        if (hoop) {
            sections.push_back(Aerofoil(Lead(0.97f) - kUp * (height_ * 0.25f), chord, pitch, -50));
            sections.push_back(Aerofoil(Foot(0.24f, chord, design_.span), chord * 1.15f, 0, -85));
        }
        return Wing(sections, kPaint);
    }

    Shape EndPlate() const {
        const Vec3 tip = Lead(1);
        const float back = tip.z - design_.chord * 1.12f, top = tip.y + design_.plate * 0.6f + 0.03f;
        // Corners are (z, y), in the order front bottom, front top, back top, back bottom; the
        // branch below depends on it.
        Outline plate{{tip.z + 0.02f, tip.y - design_.plate * 0.3f},
                      {tip.z - 0.02f, top - design_.plate * 0.3f},
                      {back, top},
                      {back + 0.03f, tip.y - design_.plate * 0.4f}};
        // These plates carry the wing, so their two lower corners go down to 0.04 beneath the
        // surface.
        if (design_.mount == Mount::Ends) {
            const Vec3 foot = Base(0.06f, design_.span);
            plate[0] = {foot.z + 0.22f, foot.y - 0.04f};
            plate[3] = {foot.z - 0.06f, foot.y - 0.04f};
        }
        return Prism(Rounded(plate, 0.025f), tip.x - 0.008f, tip.x + 0.008f, kPaint);
    }

    Shape Support() const {
        // The share of the way to the tip where the support stands; a pylon stands on the centre
        // line.
        const float out = design_.mount == Mount::Pylon ? 0 : (design_.mount == Mount::Swan ? 0.36f : 0.55f);
        const Vec3 lead = Lead(out), foot = Foot(0.08f, 0.08f, out * design_.span);
        const float x = lead.x, wide = design_.mount == Mount::Pylon ? 0.17f : 0.075f;
        const auto plate = [x](const Outline& outline) { return Prism(outline, x - 0.009f, x + 0.009f, kPaint); };
        if (design_.mount != Mount::Swan) {
            return plate({{foot.z + wide, foot.y},
                          {lead.z - 0.05f, lead.y},
                          {lead.z - 0.05f - wide, lead.y + 0.015f},
                          {foot.z - 0.04f, foot.y}});
        }
        // A swan neck holds the wing from above: one plate rises past the leading edge to the
        // neck, and a second comes back down onto the upper side. The neck lies 0.035 ahead of the
        // edge and is 0.025 wide to each side, which leaves 0.01 between it and the blade.
        const Vec2 neck{lead.z + 0.035f, lead.y + 0.08f};
        Shape swan =
            plate({{foot.z + 0.2f, foot.y}, neck + Vec2{0.025f, 0}, neck - Vec2{0.025f, 0}, {foot.z + 0.07f, foot.y}});
        return swan.Add(plate({neck + Vec2{0.025f, 0},
                               {lead.z - 0.07f, neck.y + 0.02f},
                               {lead.z - 0.17f, lead.y + 0.03f},
                               {lead.z - 0.1f, lead.y + 0.02f}}));
    }

    const Hull& hull_;
    CarLayout layout_;
    const SpoilerDesign& design_;
    // Worked out from `layout_`, and so declared after it: members are set in the order of
    // declaration.
    float height_;
};

} // namespace

Spoiler SpoilerFor(const Hull& hull, int design) {
    const Spoiler half = SpoilerFitter(hull, kSpoilers[design]).Half();
    // The two shapes are paired separately, so painted and black pieces stay apart.
    return {Shape{}.AddPair(half.painted), Shape{}.AddPair(half.black)};
}

Shape PoliceLightBar() {
    Shape bar = SoftBlock({1.0f, 0.03f, 0.22f}, 0.012f, kPlastic).Move(kUp * 0.03f);
    bar.AddPair(Block({0.05f, 0.08f, 0.16f}, kPlastic).Move({0.42f, -0.01f, 0}));
    bar.Add(SoftBlock({0.18f, 0.07f, 0.19f}, 0.02f, kChrome).Move(kUp * 0.075f));
    // The lamps differ in colour, red at +x and blue at -x, so they are added singly and not with
    // `AddPair`.
    bar.Add(SoftBlock({0.39f, 0.085f, 0.2f}, 0.035f, kLampRed).Move({0.29f, 0.08f, 0}));
    return bar.Add(
        SoftBlock({0.39f, 0.085f, 0.2f}, 0.035f, {Color::Hex(0x1A5CFF), 0.8f, 0, 0.8f}).Move({-0.29f, 0.08f, 0}));
}

Shape FlyKit(const Hull& hull) {
    constexpr Coating kJetGlow{Color::Hex(0x4FD8FF), 0.3f, 0, 1};
    // The root starts 0.08 inside the wall, which hides the end that `Wing` leaves open. The tip
    // lies 1 further out and 0.7 further back.
    const Vec3 root = hull.Wall(0, 0.2f) + Vec3{-0.08f, 0, 0.55f}, tip = root + Vec3{1.0f, 0.1f, -0.7f};
    Shape half = Wing({Aerofoil(root, 1.15f, 0), Aerofoil(tip, 0.42f, 0)}, kAlloy);
    half.Add(Prism({{tip.z + 0.03f, tip.y - 0.04f},
                    {tip.z - 0.36f, tip.y + 0.24f},
                    {tip.z - 0.52f, tip.y + 0.24f},
                    {tip.z - 0.44f, tip.y - 0.04f}},
                   tip.x, tip.x + 0.02f, kGraphite));
    // Points are (place along the axis, radius). The casing turns inward at both ends, and the
    // chrome cone and the glowing disc below close the openings; the disc sits 0.03 inside the rim
    // at 0.4.
    Shape jet = Lathe({{-0.38f, 0.08f}, {-0.4f, 0.1f}, {-0.2f, 0.135f}, {0.2f, 0.13f}, {0.4f, 0.095f}, {0.36f, 0.08f}},
                      12, kGraphite);
    jet.Add(Lathe({{-0.44f, 0}, {-0.36f, 0.085f}}, 12, kChrome))
        .Add(Lathe({{0.37f, 0.085f}, {0.37f, 0}}, 12, kJetGlow));
    // The jet joins the half before the pairing, so each side gets one.
    return Shape{}.AddPair(half.Add(jet.Turn(0, 90).Move(root + Vec3{0.42f, 0.13f, -0.68f})));
}

} // namespace ruvo::art::cars
