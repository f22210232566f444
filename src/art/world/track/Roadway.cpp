/*
 * Draws the visible road: asphalt and verges, painted lines and kerbs, then barriers and boards.
 * AddRoadway cuts the track into short pieces and hands the scenery one drawing callback per tier
 * for each piece; a callback walks its piece segment by segment. A segment runs from sample i to i
 * + 1, so neighbours share a sample and their edges meet. The bend and stretch at i decide what a
 * segment gets, such as kerbs or a plain edge line.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/land/Land.h"
#include "art/world/track/TrackRegion.h"

namespace ruvo::art {
namespace {

constexpr int kPiece = 6;          // samples drawn together
constexpr float kKerbBend = 0.25f; // degrees per metre from which a bend has kerbs and chevrons
constexpr Color kAsphalt = Color::Hex(0x70737C), kRubber = Color::Hex(0x54565E), kLine = Color::Hex(0xF4F4F0);
constexpr float kWall = kTrackWall;
constexpr float kLift = 0.02f;
constexpr float kBandWidth = 4; // metres of asphalt between two shades

/// Metres to the right of the middle at which tyres have darkened the road: inside the bends.
float RacingLine(const RoadLine& line, int i) {
    // Compares the heading 6 samples back with the one 6 samples ahead, so the line begins to
    // drift before the bend itself. A change of 30 degrees gives 30 * 0.14 = 4.2 m; from 50
    // degrees on it stays at 7 m.
    return Clamp(DeltaAngle(line.Sample(i - 6).yaw, line.Sample(i + 6).yaw) * 0.14f, -7.0f, 7.0f);
}

void DrawSurface(Painter& p, const Track& track, int i) {
    const Place &a = track.line.Sample(i), &b = track.line.Sample(i + 1);
    const Stretch stretch = track.line.StretchAt(i);
    const auto use = [&](Surface surface, Color color) {
        p.Use(surface, color);
        if (stretch == Stretch::tunnel) p.finish.daylight = ToByte(kTunnelDaylight);
    };
    use(Surface::Road, kAsphalt);
    const std::size_t first = p.VertexCount();
    for (float left = -kTrackHalf; left < kTrackHalf; left += kBandWidth)
        p.Sweep(a, b, {{left, 0}, {left + kBandWidth, 0}});
    // The value for i + 1 is the one the next segment computes for its own start, so the shading
    // has no step at the seam.
    const float rubber[] = {RacingLine(track.line, i), RacingLine(track.line, i + 1)};
    for (int corner = 0; Vertex & vertex : p.VerticesFrom(first)) {
        const bool ahead = corner % 4 == 1 || corner % 4 == 2;
        // Relies on Sweep adding four vertices per band in the order near left, far left, far
        // right, near right. Corner 6 is the far right of the second band: 4 * (1 + 1) = 8 m from
        // the left edge.
        const float across = kBandWidth * static_cast<float>(corner / 4 + corner % 4 / 2) - kTrackHalf;
        vertex.color = Lerp(kRubber, kAsphalt, std::abs(across - rubber[ahead]) / 6);
        ++corner;
    }
    for (float side : {-1.0f, 1.0f}) {
        use(Surface::Ground, stretch == Stretch::ground ? track.spec.verge : Color::Hex(0xB0B0AC));
        p.Sweep(a, b, {{kTrackHalf, 0}, {kWall + 0.8f, 0}}, side);
        if (stretch == Stretch::ground) p.Sweep(a, b, {{kWall + 0.8f, 0}, {kWall + 5, -1.2f}}, side);
    }
}

void DrawPaint(Painter& p, const Track& track, int i) {
    const Place &a = track.line.Sample(i), &b = track.line.Sample(i + 1);
    // A dash on every sample: on so wide a road they are the nearest thing that streams by, so their beat is the speed.
    constexpr float kDash = 0.4f; // of a sample
    const Place middle = track.line.At((static_cast<float>(i) + 0.5f) * track.line.Step());
    const Place dashEnd = track.line.At((static_cast<float>(i) + kDash) * track.line.Step());
    p.Use(Surface::Marks, kLine);
    if (track.line.StretchAt(i) == Stretch::tunnel) p.finish.daylight = ToByte(kTunnelDaylight);
    for (float side : {-1.0f, 1.0f}) {
        // A kerb on the first side leaves the accent colour set, so the second side must start
        // from the line colour again.
        p.color = kLine;
        p.Sweep(a, dashEnd, {{3.86f, kLift}, {4.14f, kLift}}, side);
        if (std::abs(track.line.Bend(i)) < kKerbBend) {
            p.Sweep(a, b, {{kTrackHalf - 0.6f, kLift}, {kTrackHalf - 0.25f, kLift}}, side);
            continue;
        }
        // Half of each segment's kerb is in the line colour and half in the accent. It ends 1.2 m
        // outside the asphalt, which is also where the solid verge begins.
        p.Sweep(a, middle, {{kTrackHalf - 0.6f, kLift}, {kTrackHalf + 1.2f, 0.06f}}, side);
        p.color = track.spec.accent;
        p.Sweep(middle, b, {{kTrackHalf - 0.6f, kLift}, {kTrackHalf + 1.2f, 0.06f}}, side);
    }
}

void DrawBarrier(Painter& p, const Track& track, int i, float side) {
    const Place &a = track.line.Sample(i), &b = track.line.Sample(i + 1);
    const bool bend = std::abs(track.line.Bend(i)) >= kKerbBend;
    if (track.spec.barrier == BarrierStyle::rail) {
        p.Paint(bend && i % 2 ? track.spec.accent : Color::Hex(0xDCE2E8));
        // Up and back down the same line, which gives the thin rail a face on either side.
        p.Sweep(a, b, {{kWall + 0.1f, 0.4f}, {kWall + 0.1f, 1.1f}, {kWall + 0.1f, 0.4f}}, side);
        if (!p.fine) return;
        p.Paint(0x8C949E);
        p.Sweep(a, b, {{kWall + 0.07f, 0.69f}, {kWall + 0.07f, 0.81f}}, side);
        // There is no post at 1, because that is the next segment's post at 0.
        for (float along : {0.0f, 0.5f}) {
            const Vec3 foot =
                Lerp(a.Point({side * (kWall + 0.25f), 0, 0}), b.Point({side * (kWall + 0.25f), 0, 0}), along);
            p.Rod(foot, foot + kUp * 1.15f, 0.12f);
        }
        return;
    }
    p.Paint(i % 2 ? track.spec.accent : Color::Hex(0xF2F2EE));
    p.Sweep(a, b, {{kWall, 0}, {kWall + 0.25f, 1.2f}, {kWall + 0.7f, 1.2f}, {kWall + 0.8f, 0}}, side);
    if (track.spec.barrier != BarrierStyle::fence || !p.fine) return;
    p.Paint(0xB8C0C8);
    p.Tube({a.Point({side * (kWall + 0.5f), 1.2f, 0}), a.Point({side * (kWall + 0.5f), 3.6f, 0}),
            a.Point({side * (kWall - 0.3f), 4.5f, 0})},
           0.08f, 3);
    p.Sweep(a, b, {{kWall + 0.5f, 3.4f}, {kWall + 0.5f, 3.6f}}, side);
}

/// Chevrons stand on the outside of a bend; sponsors' boards line the straights.
void DrawBoards(Painter& p, const Track& track, int i) {
    const float bend = track.line.Bend(i);
    if (std::abs(bend) >= kKerbBend && i % 2 == 0) {
        const float side = -Sign1(bend);
        const auto at = p.At(track.line.Sample(i).Moved({side * (kWall + 1.4f), 0, 0}, 180 + side * 50));
        UvRect chevron = RoadSignPicture(RoadPicture::Chevron);
        // One picture serves both directions: swapping its horizontal ends mirrors it.
        if (bend < 0) std::swap(chevron.min.x, chevron.max.x);
        // Marks where the sign's vertices begin. Translucent must run before the box and post are
        // added, or they would be included.
        const std::size_t face = p.VertexCount();
        p.Sign(chevron, {0, 2.7f, 0.08f}, {2.6f, 2.6f});
        p.Translucent(face);
        p.Paint(0x3C424C);
        p.Box({0, 2.7f, 0}, {2.7f, 2.7f, 0.1f});
        p.Rod(-kUp, kUp * 1.5f, 0.12f);
    } else if (bend == 0 && i % 24 < 9) {
        const Place middle = track.line.At((static_cast<float>(i) + 0.5f) * track.line.Step());
        for (float side : {-1.0f, 1.0f}) {
            const auto at = p.At(middle.Moved({side * (kWall - 0.08f), 0, 0}, -90 * side));
            // Three samples in a row share a picture, and the right side runs 3 ahead: samples 24
            // to 26 show 8 on the left and 11 on the right.
            p.Sign(SponsorPicture(i / 3 + (side > 0 ? 3 : 0)), {0, 0.8f, 0}, {6, 1.5f});
        }
    }
}

} // namespace

void AddRoadway(const Track& track, Scenery& scenery) {
    for (int first = 0; first < track.line.Segments(); first += kPiece) {
        const int end = Min(first + kPiece, track.line.Segments());
        Bounds bounds;
        // Runs to `end` inclusive, since the last segment reaches that sample.
        for (int i = first; i <= end; ++i) bounds.Include(Bounds::Around(track.line.Sample(i).position, {46, 12, 46}));
        const auto each = [&](Tier tier, void (*draw)(Painter&, const Track&, int)) {
            scenery.Draw(tier, bounds, [&track, first, end, draw](Painter& p) {
                for (int i = first; i < end; ++i) draw(p, track, i);
            });
        };
        each(Tier::Floor, DrawSurface);
        each(Tier::Detail, DrawPaint);
        // This lambda must capture nothing, because `each` takes a plain function pointer.
        each(Tier::Structure, [](Painter& p, const Track& t, int i) {
            if (t.line.StretchAt(i) == Stretch::tunnel) return;
            for (float side : {-1.0f, 1.0f}) DrawBarrier(p, t, i, side);
            if (p.fine) DrawBoards(p, t, i);
        });
    }
}

} // namespace ruvo::art
