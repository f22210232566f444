#pragma once

#include "art/cars/CarLayout.h"
#include "art/shape/Solids.h"
#include "art/shape/Stencil.h"

namespace ruvo::art::cars {

/// A car's body while it is being built. All shapes but `single` hold the right half only.
struct Coachwork {
    const Hull& hull;
    const CarDesign& design;
    const CarLayout& layout;
    const Detail detail;

    Shape skin = {};   ///< the painted body below the windows
    Shape paint = {};  ///< whatever else is painted
    Shape trim = {};   ///< all that has a colour of its own
    Shape glass = {};  ///< the windows
    Shape inside = {}; ///< floor, door cards and roof lining
    Shape single = {}; ///< trim that has no mirror image

    bool Near() const { return detail == Detail::Near; }
    bool Far() const { return detail == Detail::Far; }
    /// Corners are only worth rounding from near by.
    Outline Soft(const Outline& outline, float reach) const { return Near() ? Rounded(outline, reach) : outline; }

    /// For drawing on the skin's nose or tail, its flank and its top.
    Stencil OnFace(End end) {
        const auto thatEnd = [end, this](Vec3 at) { return at.z * static_cast<float>(end) > hull.frontAxle + 0.2f; };
        return {skin, trim, end == End::Front ? kFromFront : kFromBehind, thatEnd};
    }
    Stencil OnFlank() { return {skin, trim, kFromRight}; }
    Stencil OnTop() { return {skin, trim, kFromAbove}; }
    /// Draws the gaps between panels through the points, as seen in that view.
    void ShutLines(const View& view, const std::vector<std::vector<Vec2>>& lines);
    /// A point of the nose or tail as `OnFace` sees it; `across` is a share of the car's half width.
    Vec2 FacePoint(End end, float across, float level) const {
        return {across * hull.halfWidth, hull.Face(end, 0.3f, level).y};
    }
    /// An opening with depth near by, a dark patch further off.
    void Opening(const Stencil& on, const Outline& outline, float depth = 0.04f) const {
        Near() ? on.Recess(outline, kVoid, kPlastic, depth) : on.Patch(outline, kVoid, Layer(1));
    }
};

// The steps of the work, in order.
void AddSkin(Coachwork& car);
void AddCabin(Coachwork& car);
void AddFlank(Coachwork& car);
void AddHeadLamps(Coachwork& car);
void AddTailLamps(Coachwork& car);
void AddNose(Coachwork& car);
void AddTail(Coachwork& car);
void AddExtras(Coachwork& car);

/// A whole body, in the car's axes.
struct CarBody {
    Shape paint, trim, glass, inside;
};
CarBody BuildBody(const Hull& hull, Detail detail);

/// Where a point of the paint lies in a pattern: u from nose to tail, v from the centre line (0) to the sill (1).
Vec2 TopUv(const Hull& hull, Vec3 point);
/// The v at which the top ends and the flank begins.
inline constexpr float kShoulderV = 0.42f;

} // namespace ruvo::art::cars
