/*
 * Draws the tunnels and bridges of a road and adds their lamps, with solids for tunnels alone.
 * AddSpans sends each span that is not plain ground to AddTunnel or AddBridge, which give the
 * scenery a drawing function that runs the Draw helpers later. Spans are counted in samples with
 * both ends included, so the pieces between samples run from i to i + 1 and stop before span.last.
 * The drawing functions hold the road by reference, so it must outlive them.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/land/Land.h"
#include "art/world/layout/WorldMap.h"

namespace ruvo::art {
namespace {

constexpr std::uint32_t kConcrete = 0xD4C8B4, kBridgeRed = 0xE0482C;
constexpr float kTunnelWall = 5.5f; // metres to where the vault begins
constexpr float kPortalHeight = kTunnelHeight + 3;
constexpr float kHillHalfWidth = 132;
constexpr int kHillSteps = 11; // across either flank
constexpr float kDeckDepth = 2.2f;
constexpr int kPierGap = 5; // samples
constexpr float kPylonHeight = 74;

// Callers give `reach` as half extents, doubled here into a full size. Both pass the same x and z,
// because the box does not turn with the road, which may head any way.
Bounds SpanBounds(const RoadLine& line, int first, int last, Vec3 reach) {
    Bounds bounds;
    for (int i = first; i <= last; ++i) bounds.Include(Bounds::Around(line.Sample(i).position, reach * 2));
    return bounds;
}

/// The walls carry their lamplight with them, brightest beside each lamp.
void DrawBore(Painter& p, const Place& a, const Place& b, float half, bool lampAtStart) {
    for (float side : {-1.0f, 1.0f}) {
        // Relies on Sweep giving four corners for a two-point outline: 0 and 3 at `a`, 1 and 2 at
        // `b`. The pair away from the lamp is dimmed to 0.74; another vertex order would put the
        // dark end beside the lamp.
        const auto band = [&](std::uint32_t rgb, Vec2 from, Vec2 to) {
            const std::size_t first = p.VertexCount();
            p.Use(Surface::Bright, Color::Hex(rgb));
            p.Sweep(a, b, {from, to}, side);
            const std::span<Vertex> corners = p.VerticesFrom(first);
            corners[lampAtStart ? 1 : 0].color = corners[lampAtStart ? 2 : 3].color = p.color.Scaled(0.74f);
        };
        const Vec2 eaves{half - 4, kTunnelHeight - 0.8f};
        band(0x504840, {half, 0}, {half, 0.6f});
        band(0xE8D0A4, {half, 0.6f}, {half, 2.8f});
        band(0x2890A8, {half, 2.8f}, {half, 3.4f});
        band(0xD0B488, {half, 3.4f}, {half, kTunnelWall});
        band(0x907858, {half, kTunnelWall}, eaves);
        band(0x443C38, eaves, {0, kTunnelHeight});
        p.color = Color::Hex(0xFFF4D0);
        // Two pieces meet at each lamp, and only the one that starts there draws it, so that it is
        // not drawn twice.
        if (lampAtStart)
            p.Sweep(a.Moved({0, 0, -3}), a.Moved({0, 0, 3}), {eaves - Vec2{0.3f, 0.2f}, eaves - Vec2{1.3f, 0.15f}},
                    side);
    }
}

/// Faces +z.
void DrawPortal(Painter& p, float half) {
    p.Paint(kConcrete);
    // Half of the front is outlined, round the opening and back over the top, then mirrored in x.
    // The opening repeats the vault points of DrawBore, so a change to one needs the other.
    for (float side : {-1.0f, 1.0f}) {
        const auto mirrored = p.Push({}, {}, {side, 1, 1});
        p.Polygon({{0, kTunnelHeight, 0},
                   {half - 4, kTunnelHeight - 0.8f, 0},
                   {half, kTunnelWall, 0},
                   {half, -1, 0},
                   {half + 30, -1, 0},
                   {half + 10, kPortalHeight, 0},
                   {0, kPortalHeight, 0}});
        for (float y = 0; y < kTunnelWall; ++y) {
            p.Paint(RoundToInt(y) % 2 ? 0x202024 : 0xFFC400);
            p.Post({half + 0.8f, y, 0.3f}, {1.6f, 1, 0.8f});
        }
        // The stripes changed the paint, and the second side starts with its concrete front.
        p.Paint(kConcrete);
    }
    p.Paint(0xF0E8D8);
    p.Box({0, kPortalHeight, 0.4f}, {2 * half + 21, 1, 1.2f});
    p.Sign(BannerPicture(Banner::Tunnel), {0, kTunnelHeight + 1.6f, 1.1f}, {12, 3});
}

/// The land has a trench along every road; this is the hill that fills it over a tunnel.
void ShapeHill(Triangles& hill, const RoadLine& line, RoadLine::Span span, float half, const Land& land) {
    // One point of the hill's surface. A step is 132 / 11 = 12 m, so step -3 lies 36 m to the left
    // of the road.
    const auto point = [&](int sample, int step) {
        const Place& road = line.Sample(sample);
        const float across = kHillHalfWidth * static_cast<float>(step) / kHillSteps;
        const Vec2 at = OnMap(road.Point({across, 0, 0}));
        // Follows the slanted edge of DrawPortal, from road level at half + 30 up to kPortalHeight
        // at half + 10. The two outlines must change together.
        const float portal = road.position.y + kPortalHeight * InverseLerp(half + 30, half + 10, std::abs(across));
        // Natural ground, but at least a mound that stands 26 m over the road within 10 m of its
        // middle and fades out 110 m away.
        const float crest = Max(land.Uncut(at), road.position.y + 26 * SmoothStep(110, 10, std::abs(across)));
        // 0 at a mouth and 1 from eight samples in; four samples in it is 0.5, halfway from portal
        // to crest. A tunnel shorter than 16 samples never reaches the full crest.
        const float inward = SmoothStep(0, 8, static_cast<float>(Min(sample - span.first, span.last - sample)));
        // The outermost points go 1 m under the land, so that no gap shows along the rim. At a
        // mouth the hill stays 0.5 m below the portal's edge.
        return OnGround(at, std::abs(step) == kHillSteps ? land.Height(at) - 1 : Lerp(portal - 0.5f, crest, inward));
    };
    // Two samples to a strip; a span of odd length ends with a strip of one, as `next` stops at
    // span.last.
    for (int sample = span.first; sample < span.last; sample += 2) {
        const int next = Min(sample + 2, span.last);
        for (int step = -kHillSteps; step < kHillSteps; ++step) {
            hill.AddQuad(point(sample, step), point(next, step), point(next, step + 1), point(sample, step + 1));
        }
    }
}

void AddTunnel(const RoadLine& line, RoadLine::Span span, float half, const LandPtr& land, Scenery& scenery,
               Solids* solids) {
    // Portals face +z, so the first mouth is turned round to look out of the tunnel; the last
    // already does.
    const std::array mouths{line.Sample(span.first).Moved({}, 180), line.Sample(span.last)};
    const Bounds bounds = SpanBounds(line, span.first, span.last, {kHillHalfWidth, 220, kHillHalfWidth});
    scenery.Draw(Tier::Structure, bounds, [&line, span, half, land, mouths](Painter& p) {
        // Lamps sit at odd counts from the first sample: piece 0 ends at one and piece 1 starts at
        // it. Brightness therefore agrees wherever two pieces meet.
        for (int i = span.first; i < span.last; ++i)
            DrawBore(p, line.Sample(i), line.Sample(i + 1), half, (i - span.first) % 2 == 1);
        for (const Place& mouth : mouths) {
            const auto at = p.At(mouth);
            DrawPortal(p, half);
        }
        Triangles hill;
        ShapeHill(hill, line, span, half, *land);
        p.Use(Surface::Ground);
        for (auto corner = hill.vertices.begin(); corner != hill.vertices.end(); corner += 3)
            DrawFacet(p, *land, corner[0], corner[1], corner[2]);
    });
    for (int i = span.first + 1; i < span.last; i += 3) {
        scenery.lamps.push_back({.position = line.Sample(i).Point({0, kTunnelHeight - 1, 0}), .reach = 22, .halo = 0});
    }
    if (!solids) return;
    // The same shape as the drawn hill, so that what is seen and what is solid agree.
    ShapeHill(solids->grass, line, span, half, *land);
    for (const Place& mouth : mouths) {
        // Each box is 30 m wide about half + 15, so it reaches from half to half + 30 and leaves
        // the road open.
        for (float side : {-1.0f, 1.0f})
            solids->AddBox(mouth.Moved({side * (half + 15), -1, -1}), {30, kPortalHeight, 2});
    }
}

void DrawDeck(Painter& p, const RoadLine& line, RoadLine::Span span, float half) {
    for (int i = span.first; i < span.last; ++i) {
        const Place& road = line.Sample(i);
        p.Paint(span.kind == Stretch::suspension ? kBridgeRed : kConcrete);
        for (float side : {-1.0f, 1.0f}) {
            p.Sweep(road, line.Sample(i + 1),
                    {{half, 0}, {half + 1.2f, 0}, {half + 1.2f, -kDeckDepth}, {0, -kDeckDepth}}, side);
        }
        // Suspension bridges stand on their pylons instead. A pier rises 40 m from -41 to -1,
        // ending inside the 2.2 m deck.
        if (span.kind != Stretch::bridge || (i - span.first) % kPierGap) continue;
        const auto at = p.At(road);
        p.Post({0, -41, 0}, {2 * half - 4, 40, 3});
    }
}

/// A bow of steel over the middle of a short bridge.
void DrawBow(Painter& p, const RoadLine& line, RoadLine::Span span, float half) {
    constexpr int kReach = 8; // samples on either side
    // The bow reads samples from middle - 8 to middle + 8 whatever the length of the span, so the
    // road must have them.
    const int middle = (span.first + span.last) / 2;
    const auto top = [&](int step, float side) {
        const float along = static_cast<float>(step) / kReach;
        return line.Sample(middle + step).Point({side * (half + 0.8f), 26 * (1 - along * along), 0});
    };
    p.Paint(0xF4F4F0);
    for (int step = -kReach; step < kReach; ++step) {
        for (float side : {-1.0f, 1.0f}) {
            p.Beam(top(step, side), top(step + 1, side), 1.2f, 1.6f);
            p.Rod(top(step, side), line.Sample(middle + step).Point({side * (half + 0.8f), 0, 0}), 0.14f);
        }
        // Even steps from -4 to 4 get a crossbeam. The lowest are 26 * (1 - 0.25) = 19.5 m up;
        // nearer the ends they would hang low over the road.
        if (step % 2 == 0 && std::abs(step) < kReach - 2) p.Beam(top(step, -1), top(step, 1), 0.8f, 0.8f);
    }
}

/// The height of the main cable over the deck.
float CableHeight(RoadLine::Span span, int sample) {
    // `along` is 0 mid-span and 1 at either end, and `toPylon` peaks at 1 where `along` is 0.5, a
    // quarter in from each end. Squaring it gives the sag. For samples 0 to 40, the cable is 1 m
    // up at 0, 72 m at 10, 21.75 m at 15 and 5 m at 20.
    const float along = std::abs(
        2 * InverseLerp(static_cast<float>(span.first), static_cast<float>(span.last), static_cast<float>(sample)) - 1);
    const float toPylon = along < 0.5f ? 2 * along : 2 - 2 * along;
    return Lerp(along < 0.5f ? 5 : 1, kPylonHeight - 2, toPylon * toPylon);
}

void DrawSuspension(Painter& p, const RoadLine& line, RoadLine::Span span, float half) {
    const float out = half + 1.4f;
    for (int i = span.first; i < span.last; ++i) {
        for (float side : {-out, out}) {
            const Vec3 cable = line.Sample(i).Point({side, CableHeight(span, i), 0});
            p.Paint(kBridgeRed);
            p.Rod(cable, line.Sample(i + 1).Point({side, CableHeight(span, i + 1), 0}), 0.55f);
            p.Paint(0xF0E8E0);
            if (p.fine && i % 2) p.Rod(cable, line.Sample(i).Point({side, 0, 0}), 0.13f);
        }
    }
    // The same quarters at which CableHeight peaks; moving the pylons means changing both. The
    // sample number times Step() is the distance along the road.
    for (float along : {0.25f, 0.75f}) {
        const auto at =
            p.At(line.At(Lerp(static_cast<float>(span.first), static_cast<float>(span.last), along) * line.Step()));
        p.Paint(kConcrete);
        p.Post({0, -30, 0}, {2 * out + 10, 25, 12});
        p.Paint(kBridgeRed);
        // The legs start at -6, 1 m down in the footing that ends at -5, and rise to 76, above the
        // cable's 72.
        for (float side : {-1.0f, 1.0f}) p.Post({side * (out + 0.6f), -6, 0}, {3.2f, kPylonHeight + 8, 5});
        for (float height : {24.0f, 48.0f, kPylonHeight - 4}) p.Box({0, height, 0}, {2 * out, 4.4f, 3.4f});
    }
}

void AddBridge(const RoadLine& line, RoadLine::Span span, float half, Scenery& scenery) {
    const Bounds bounds = SpanBounds(line, span.first, span.last, {half + 8, kPylonHeight + 4, half + 8});
    scenery.Draw(Tier::Structure, bounds, [&line, span, half](Painter& p) {
        DrawDeck(p, line, span, half);
        (span.kind == Stretch::suspension ? DrawSuspension : DrawBow)(p, line, span, half);
    });
    // The kind is tested in the loop's condition, so other bridges get no bulbs. half + 1.4 has to
    // match `out` in DrawSuspension to keep them over the cable.
    for (int i = span.first; i <= span.last && span.kind == Stretch::suspension; i += 3) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 bulb = line.Sample(i).Point({side * (half + 1.4f), CableHeight(span, i) + 1, 0});
            scenery.lamps.push_back({.position = bulb, .reach = 0, .halo = 4});
        }
    }
}

} // namespace

void AddSpans(const RoadLine& line, float half, const LandPtr& land, Scenery& scenery, Solids* solids) {
    for (const RoadLine::Span& span : line.Spans()) {
        if (span.kind == Stretch::tunnel) {
            AddTunnel(line, span, half, land, scenery, solids);
        } else if (span.kind != Stretch::ground) {
            AddBridge(line, span, half, scenery);
        }
    }
}

} // namespace ruvo::art
