/*
 * Turns a track into the solid surfaces a car meets and into the scenery round it. TrackSolids
 * sweeps flat profiles along the sampled line into separate sets for asphalt, soft verges, walls
 * and navigation. TrackScenery builds the land from the same line, then lets each step add its
 * share to one Scenery: road, gantries, lamps, spans, linings, festivities and land. Linings and
 * festivities ask that scenery whether a spot is clear before they place a prop, so the order of
 * the steps can change what gets placed.
 */
#include "art/world/track/TrackRegion.h"

#include "art/world/draw/SignAtlas.h"
#include "art/world/land/Land.h"
#include "engine/core/Assets.h"

namespace ruvo::art {
namespace {

constexpr float kWallHeight = 40;               // metres: most of it unseen, to keep a jumping car in
constexpr float kRacingHalf = 9;                // of the strip that computer drivers plan on
constexpr float kVergeFrom = kTrackHalf + 1.2f; // beyond the kerbs
constexpr int kLampGap = 4;                     // samples
constexpr int kGantryEvery = 2;                 // straights

/// Spans the road, facing both ways.
void DrawGantry(Painter& p, Color accent, UvRect middle, UvRect flanks, float flankWidth) {
    constexpr float kBeam = 9.5f, kOut = kTrackWall + 1.8f;
    p.Paint(accent);
    for (float side : {-kOut, kOut}) p.Post({side, -1, 0}, {1.8f, kBeam + 3.4f, 2.2f});
    p.Glow(0xFFFFFF);
    p.color = accent;
    for (float y : {kBeam - 1.8f, kBeam + 1.8f}) p.Box({0, y, 0}, {2 * kOut, 0.4f, 1.5f});
    p.Paint(0x1C202A);
    p.Box({0, kBeam, 0}, {2 * kOut, 3.3f, 1.2f});
    for (float yaw : {0.0f, 180.0f}) {
        // Holding `face` keeps the turned frame for the signs below, so the same coordinates serve
        // both sides of the beam.
        const auto face = p.Turned(yaw);
        p.Sign(middle, {0, kBeam, 0.7f}, {12.4f, 3.1f});
        // The middle sign ends at 6.2 m, so the flanks start 0.4 m beyond it and repeat outwards
        // while a whole one still fits before the posts. With a width of 3.2 the centres lie at
        // 8.2, 11.4 and so on, mirrored to the left.
        for (float x = 6.6f + flankWidth / 2; x + flankWidth / 2 < kOut; x += flankWidth) {
            for (float side : {-x, x}) p.Sign(flanks, {side, kBeam, 0.7f}, {flankWidth, Min(3.1f, flankWidth)});
        }
    }
}

void DrawStartLine(Painter& p, const std::vector<Place>& grid, const Place& line) {
    constexpr int kSquares = 24;
    // Three rows of 24 one-metre squares, centred on the line by `row - 1`. Square 25 is row 1,
    // column 1: an even sum, so it is dark. The columns count from the left edge, so they fill the
    // road exactly when kTrackHalf is 12.
    for (int square = 0; square < 3 * kSquares; ++square) {
        const int row = square / kSquares, column = square % kSquares;
        p.Use(Surface::Marks, Color::Hex((row + column) % 2 ? 0xF8F8F8 : 0x18181C));
        p.Mark(line.Moved({static_cast<float>(column) + 0.5f - kTrackHalf, 0.01f, static_cast<float>(row - 1)}),
               {1, 1});
    }
    // Changes the colour alone; the grid marks go on using the surface chosen in the loop above.
    p.color = kWhite;
    for (const Place& slot : grid) {
        p.Mark(slot.Moved({0, 0.01f, 3}), {3.4f, 0.25f});
        for (float side : {-1.6f, 1.6f}) p.Mark(slot.Moved({side, 0.01f, 2.1f}), {0.2f, 1.6f});
    }
}

void AddGantries(const Track& track, Scenery& scenery) {
    const TrackLayout layout = track.LayOut();
    const Vec3 size{2 * kTrackWall + 6, 13, 3};
    const auto add = [&](Place place, UvRect middle, UvRect flanks, float flankWidth) {
        // Captures copies, the accent included, so the callback does not depend on the locals of
        // this function.
        scenery.Draw(Tier::Structure, BoundsOf(place, size), [=, accent = track.spec.accent](Painter& p) {
            const auto at = p.At(place);
            DrawGantry(p, accent, middle, flanks, flankWidth);
        });
    };
    const Place start = track.line.Sample(0);
    add(start, BannerPicture(Banner::Start), RoadSignPicture(RoadPicture::Chequer), 3.2f);
    scenery.Draw(Tier::Detail, BoundsOf(start, {30, 4, 130}),
                 [grid = layout.grid, start](Painter& p) { DrawStartLine(p, grid, start); });
    // Starts at 1, so the first straight gets no sponsor gantry; then every second one does: 1, 3,
    // 5.
    for (std::size_t i = 1; i < layout.straights.size(); i += kGantryEvery) {
        add(layout.straights[i].Moved({0, 0, -30}), SponsorPicture(0), SponsorPicture(static_cast<int>(i)), 10.4f);
    }
}

/// What a race day brings: flags and tents round the start, and adverts along the straights.
void AddFestivities(const Track& track, const Land& land, Scenery& scenery) {
    const auto put = [&](std::string_view name, const Place& beside, float offset, Color tint) {
        // The sign of the offset picks the side of the road and also turns the prop by a quarter
        // to match. The height is read only after the move, at the prop's own spot.
        Place place = beside.Moved({offset, 0, 0}, -90 * Sign1(offset));
        place.position.y = land.Height(OnMap(place.position));
        const Prop& prop = PropNamed(name);
        if (place.position.y > kSeaLevel && scenery.IsClear(place.position, prop.size.x / 2))
            scenery.Put(prop, place, 1, tint);
    };
    const std::array tints{track.spec.accent, kWhite, Color::Hex(0xFFC820)};
    for (int i = 0; i < 14; ++i) {
        // Gives samples 3, 5 and so on up to 29, with a flag on either side.
        const Place beside = track.line.Sample(3 + 2 * i);
        for (float side : {-1.0f, 1.0f}) put("flag", beside, side * (kTrackWall + 2), tints[i % 2]);
    }
    const std::vector<Place> straights = track.LayOut().straights;
    for (int i = 0; const Place& straight : straights) {
        // Counts before testing, so the first straight has its advert on the right and its tents
        // on the left; the next is the other way round.
        const float side = ++i % 2 ? 1 : -1;
        put("advert", straight.Moved({0, 0, 20}), side * (kTrackWall + 9), kClear);
        for (int tent = 0; tent < 3; ++tent) {
            const Place beside = straight.Moved({0, 0, 11.0f * static_cast<float>(tent)});
            put("tent", beside, -side * (kTrackWall + 9), tints[tent]);
            put("flag", beside, -side * (kTrackWall + 2), tints[tent]);
        }
    }
}

void AddLamps(const Track& track, Scenery& scenery) {
    for (int i = 2; i < track.line.Segments(); i += kLampGap) {
        if (track.line.StretchAt(i) == Stretch::tunnel) continue;
        // Alternates by index: sample 2 gives 0 and the left side, 6 gives 1 and the right, 10 the
        // left again. Lamps skipped in a tunnel still count.
        const float side = i / kLampGap % 2 ? 1 : -1;
        const Place foot = track.line.Sample(i).Moved({side * (kTrackWall + 1), 0, 0}, -90 * side);
        constexpr float kScale = 1.3f;
        scenery.Put(PropNamed("streetLamp"), foot, kScale);
        // The bulb's offset has to be scaled like the prop, or the light would leave its lamp.
        scenery.lamps.push_back({.position = foot.Point(kStreetLampBulb * kScale),
                                 .color = Color::Hex(0xFFEED0),
                                 .reach = 36,
                                 .intensity = 1.4f});
    }
}

void AddLining(const Track& track, const LiningSpec& lining, const Land& land, Scenery& scenery) {
    const Prop& prop = PropNamed(lining.prop);
    const RoadLine& line = track.line;
    RandomStream dice;
    const float room = (prop.kind == Prop::Kind::Repeated ? prop.trunk : Min(prop.size.x, prop.size.z)) / 2;
    // The lap range is a fraction of the length: 0.25 to 0.5 of 4000 m covers 1000 to 2000 m.
    // Spacing is held to at least 1 m, so a zero cannot keep the loop from advancing.
    for (float along = lining.lap.x * line.Length(); along <= lining.lap.y * line.Length();
         along += Max(lining.spacing, 1.0f)) {
        if (line.StretchAt(static_cast<int>(along / line.Step())) != Stretch::ground) continue;
        for (int side : {-1, 1}) {
            // A side of 1 or -1 keeps that side alone; 0 matches neither test and keeps both.
            if (lining.side == -side) continue;
            const auto sign = static_cast<float>(side);
            Place place = line.At(along).Moved({sign * lining.offset, 0, 0}, -90 * sign);
            // On the inside of a bend the row would crowd itself and the road.
            const float clearance =
                Distance(Flat(line.Sample(line.NearestSample(place.position)).position), Flat(place.position));
            // With an offset of 20 m, a spot less than 19 m from its nearest sample is dropped.
            if (clearance < lining.offset - 1 || !scenery.IsClear(place.position, room * 0.9f)) continue;
            place.position.y = Max(land.Height(OnMap(place.position)), kSeaLevel);
            // Replaces the yaw that faces the road. Yaw, scale and colour are drawn from one
            // stream in this order, so an extra draw would change the look of the props after it.
            if (prop.kind == Prop::Kind::Repeated) place.yaw = dice.Float(0, 360);
            const float scale = prop.kind == Prop::Kind::Repeated ? dice.Float(1, 1.25f) : 1;
            scenery.Put(prop, place, scale,
                        lining.colors.empty() ? kClear : lining.colors[dice.Index(lining.colors.size())]);
        }
    }
}

} // namespace

Solids TrackSolids(const Track& track) {
    std::vector<Place> line;
    // One sample more than there are segments, so that the last segment has its end and the runs
    // below can copy up to `to + 1`.
    for (int i = 0; i <= track.line.Segments(); ++i) line.push_back(track.line.Sample(i));
    Solids solids;
    solids.asphalt.AddSweep(line, {{-kVergeFrom, 0}, {0, 0}, {kVergeFrom, 0}});
    // The verges out to the walls, past the kerbs: soft where the track says so, on open ground only.
    Triangles* const soft = track.spec.vergeGround == VergeGround::grass  ? &solids.grass
                            : track.spec.vergeGround == VergeGround::sand ? &solids.sand
                                                                          : nullptr;
    // Splits the line into runs that are wholly open ground or wholly not. For two ground, two
    // tunnel and one ground segment the runs are 0 to 2, 2 to 4 and 4 to 5; each shares its end
    // sample with the next, which leaves no gap in the verge.
    for (int from = 0; from < track.line.Segments();) {
        const bool open = track.line.StretchAt(from) == Stretch::ground;
        int to = from + 1;
        while (to < track.line.Segments() && (track.line.StretchAt(to) == Stretch::ground) == open) ++to;
        const std::vector<Place> run(line.begin() + from, line.begin() + to + 1);
        Triangles& verge = open && soft ? *soft : solids.asphalt;
        // Reaches 2 m past the wall, so the ground does not stop short at its foot.
        verge.AddSweep(run, {{-kTrackWall - 2, 0}, {-kVergeFrom, 0}});
        verge.AddSweep(run, {{kVergeFrom, 0}, {kTrackWall + 2, 0}});
        from = to;
    }
    for (float side : {-kTrackWall, kTrackWall}) solids.walls.AddSweep(line, {{side, -1}, {side, kWallHeight}});
    solids.navigation.AddSweep(line, {{-kRacingHalf, 0}, {kRacingHalf, 0}});
    return solids;
}

void CheckProps(const TrackSpec& spec) {
    // Generic because the three lists may hold different types; an entry needs only a `prop` name.
    const auto check = [&spec](const auto& entries) {
        for (const auto& entry : entries) {
            if (!FindProp(entry.prop))
                throw FatalError("world/tracks.json: " + spec.name + ": no prop is called " + entry.prop);
        }
    };
    check(spec.lining);
    check(spec.land.scatter);
    check(spec.land.props);
}

Scenery TrackScenery(const Track& track) {
    Scenery scenery;
    // Shared because the spans and the land step take the pointer itself, while linings and
    // festivities only borrow a reference during the call.
    const auto land = std::make_shared<const Land>(track.spec.land, track.origin, std::vector{&track.line});
    AddRoadway(track, scenery);
    AddGantries(track, scenery);
    AddLamps(track, scenery);
    AddSpans(track.line, kTrackWall, land, scenery, nullptr);
    for (const LiningSpec& lining : track.spec.lining) AddLining(track, lining, *land, scenery);
    AddFestivities(track, *land, scenery);
    AddLand(land, scenery, nullptr);
    return scenery;
}

} // namespace ruvo::art
