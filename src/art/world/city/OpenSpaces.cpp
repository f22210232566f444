/*
 * Builds the open blocks of the city: a park round a pond, a paved square and a quay with cranes.
 * Their fixed parts are placed in frames taken from the block's edges, and scenery, solids, lamps,
 * coins and gems go into the shared region. In the park the order matters: pond, paths and wheel
 * come first and the random trees last, since a tree is tested against the scenery that already
 * stands.
 */
#include "art/world/city/CityRegion.h"

namespace ruvo::art {
namespace {

constexpr Color kGravel = Color::Hex(0xE0CCA0);
constexpr float kPathWidth = 8;
constexpr int kOvalSteps = 32;

/// Places round an oval, clockwise, so that its middle is on their right.
std::vector<Place> Oval(Vec3 centre, Vec2 radius) {
    std::vector<Place> places;
    // Runs up to and including kOvalSteps, so the first place comes again at the end. The 33
    // places let a loop over the 32 pieces use [i + 1] without wrapping round.
    for (int i = 0; i <= kOvalSteps; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kOvalSteps;
        // This is the derivative of the position by the angle, so it points along the oval even
        // when the radii differ. At angle 0 the place is at +z and faces +x.
        const Vec3 heading{radius.x * std::cos(angle), 0, -radius.y * std::sin(angle)};
        places.push_back({centre + Vec3{radius.x * std::sin(angle), 0, radius.y * std::cos(angle)}, YawOf(heading)});
    }
    return places;
}

// Two ovals carry the whole pond: `bank` for water, rim and wall, and `walk`, 18 m further out,
// for the path and what stands by it. As the middle is on their right, positive offsets go towards
// the water and negative ones away from it.
void AddPond(CityRegion& city, Vec3 centre, Vec2 radius) {
    const std::vector<Place> bank = Oval(centre, radius), walk = Oval(centre, radius + Vec2{18, 18});
    city.solids.walls.AddSweep(bank, {{0, -1}, {0, 1.4f}});
    // The path's outer edge is 18 + 4 = 22 m beyond the radius, so 44 m for both sides, which the
    // extra 50 covers. The capture copies both ovals, so the drawing does not depend on these
    // locals.
    city.scenery.Draw(Tier::Floor, BoundsOf({centre}, {2 * radius.x + 50, 1, 2 * radius.y + 50}), [=](Painter& p) {
        for (int i = 0; i < kOvalSteps; ++i) {
            p.Use(Surface::Water, Color::Hex(0x2898B8));
            p.Triangle(centre + kUp * 0.25f, bank[i].Point(kUp * 0.25f), bank[i + 1].Point(kUp * 0.25f));
            p.Paint(0xDCD4C0);
            p.Sweep(bank[i], bank[i + 1], {{-0.1f, 0}, {0, 0.6f}, {0.9f, 0.6f}, {0.9f, 0}});
            p.Use(Surface::Paving, kGravel);
            p.Sweep(walk[i], walk[i + 1], {{-kPathWidth / 2, 0.04f}, {kPathWidth / 2, 0.04f}});
        }
    });
    // Odd places alternate: 1, 5 and so on to 29 get a lamp and a coin, and 3, 7 and so on to 31 a
    // bench. They stand 1 m outside the path and face the pond.
    for (int i = 1; i < kOvalSteps; i += 2) {
        const Place beside = walk[i].Moved({-kPathWidth / 2 - 1, 0, 0}, 90);
        i % 4 == 1 ? city.Light(beside, true) : city.Put("bench", beside);
        if (i % 4 == 1) city.coins.push_back(walk[i].Point(kUp));
    }
    city.scenery.Put(PropNamed("fountain"), {centre}, 1.6f);
    city.scenery.Put(PropNamed("sailboat"), {centre + Vec3{20, 0.2f, 34}, 50}, 0.5f);
}

bool InRampsWay(const CityLayout& layout, Vec3 point) {
    for (const Place& ramp : layout.ramps) {
        // Measured along the ramp's own axes: the strip is 24 m wide and reaches 110 m both before
        // and behind the ramp.
        const Vec3 way = point - ramp.position;
        if (std::abs(Dot(way, ramp.Right())) < 12 && std::abs(Dot(way, ramp.Forward())) < 110) return true;
    }
    return false;
}

} // namespace

void AddPark(CityRegion& city, const Block& block) {
    constexpr std::uint32_t kLeaves[] = {0x66B83E, 0x52A840, 0x8CC440, 0x409848, 0xF4A0C4, 0xE8A030};

    constexpr int kTries = 760;
    RandomStream& dice = city.dice;
    const Vec2 pond = block.half * 0.42f, ring = pond + Vec2{18, 18};
    city.Pave(Surface::Ground, kLawn, {block.centre}, block.half * 2);
    AddPond(city, block.centre, pond);
    for (int side = 0; side < 4; ++side) {
        // Sides 1 and 3 face along x, so their paths use half.x. A path ends at the middle line of
        // the walk round the pond, not at the bank.
        const float length = side % 2 ? block.half.x - ring.x : block.half.y - ring.y;
        city.Pave(Surface::Paving, kGravel, block.Edge(side).Moved({0, 0.02f, -length / 2}), {kPathWidth, length});
        for (float along = 6; along < length - 8; along += 9) {
            for (float x : {-5.5f, 5.5f}) {
                const Place beside = block.Edge(side).Moved({x, 0, -along}, -90 * Sign1(x));
                // The two sides of the path run out of step. At 6 m along, 0.67 + 5.5 rounds to 6,
                // and 6 & 3 = 2 is a bench; across from it 0.67 - 5.5 rounds to -5, and -5 & 3 = 3
                // is a planter. The mask keeps negative numbers within 0 to 3, which % would not.
                const int turn = RoundToInt(along / 9 + x) & 3;
                turn == 0 ? city.Light(beside, true) : city.Put(turn == 2 ? "bench" : "planter", beside);
            }
        }
    }
    city.Put("ferrisWheel", block.Edge(2).Moved({-block.half.x / 2, 0, -66}, 90));
    // Counts tries, not trees: a place that fails a test is dropped and not drawn again.
    for (int left = kTries; left > 0; --left) {
        const Vec2 at = (block.half - Vec2{5, 5}) * Vec2{dice.Float(-1, 1), dice.Float(-1, 1)};
        const Place place{block.centre + OnGround(at), dice.Float(0, 360)};
        // The first test clears 11 m on each side of both axes, where the paths and their
        // furniture are. The second clears an oval 1.14 times the walk: 57 m along x when ring.x
        // is 50.
        const bool onPath =
            Min(std::abs(at.x), std::abs(at.y)) < 11 || Length(Vec2{at.x / ring.x, at.y / ring.y}) < 1.14f;
        if (onPath || !city.scenery.IsClear(place.position, 12) || InRampsWay(city.layout, place.position)) continue;
        if (dice.Chance(0.62f))
            city.Put("tree", place, dice.Float(1.1f, 1.9f), Color::Hex(kLeaves[dice.Index(std::size(kLeaves))]));
    }
}

void AddSquare(CityRegion& city, const Block& block) {
    const bool old = block.district == District::Square;
    city.Pave(Surface::Paving, PavingOf(block.district), {block.centre}, block.half * 2);
    if (old) {
        city.Put("cathedral", {block.centre + kForward * 22, 180});
        city.Put("fountain", {block.centre - kForward * 42});
    } else {
        city.Put("tvTower", {block.centre});
    }
    for (int side = 0; side < 4; ++side) {
        // Each side takes its right-hand end, which gives one bed to a corner. half.x serves all
        // four sides, so the block is taken to be square.
        const Place bed = block.Edge(side).Moved({block.half.x - 22, 0, -22});
        city.Pave(Surface::Marks, kLawn.Scaled(0.85f), bed, {30, 30});
        city.Put(old ? "tree" : "fountain", bed, old ? 1.9f : 1);
        for (float x : {-12.0f, 12.0f}) {
            for (float z : {-12.0f, 12.0f})
                city.Put(old ? "bush" : "tree", bed.Moved({x, 0, z}, x * z), 1, Color::Hex(0xF088B0));
            city.Light(block.Edge(side).Moved({x, 0, -6}), old);
            if (old) city.Put("parasol", block.Edge(side).Moved({x * 1.7f, 0, -9}));
        }
        city.gems.push_back(block.Edge(side).Point({0, 1.1f, -4}));
    }
}

void AddQuay(CityRegion& city, const Block& block) {
    const Place edge = block.Edge(2);
    const float length = block.EdgeLength(2);
    city.Pave(Surface::Road, PavingOf(block.district), {block.centre}, block.half * 2);
    for (float z : {-3.0f, -28.0f, -48.0f})
        city.Pave(Surface::Marks, Color::Hex(0xFFC830), edge.Moved({0, 0, z}), {length, 0.5f});
    // The dark lines lie 6 and 24 m in, and the cranes are set at 15, halfway between them.
    for (float z : {-6.0f, -24.0f})
        city.Pave(Surface::Marks, Color::Hex(0x484440), edge.Moved({0, 0, z}), {length, 0.6f});
    for (float x = 4 - length / 2; x < length / 2; x += 12)
        city.Pave(Surface::Marks, kRoadPaint, edge.Moved({x, 0, -38}), {5, 0.4f});
    city.scenery.Draw(Tier::Floor, BoundsOf(edge, {length, 1, 2}), [edge, length](Painter& p) {
        const auto at = p.At(edge);
        p.Paint(0xA09C94);
        // The wall goes from 6 m below the ground to 0.6 m above it. Its solid box is taller, at 1
        // m.
        p.Post({0, -6, -0.5f}, {length, 6.6f, 1.2f});
    });
    city.solids.AddBox(edge.Moved({0, 0, -0.5f}), {length, 1, 1.2f});
    for (float x = 70 - length / 2; x < length / 2; x += 104) {
        const Place crane = edge.Moved({x, 0, -15}, 180);
        const Vec3 size = PropNamed("crane").size;
        city.scenery.Put(PropNamed("crane"), crane);
        // Just the four legs are made solid here, which leaves the ground between them open for
        // the coin below.
        for (Vec2 leg : RectanglePlan({size.x - 2, size.z - 2}))
            city.solids.AddBox(crane.Moved(OnGround(leg)), {1.6f, 14, 1.6f});
        city.coins.push_back(crane.Point(kUp));
        for (float z : {-2.0f, -78.0f}) city.Light(edge.Moved({x + 50, 0, z}, 180));
    }
    for (float x = 20 - length / 2; x < length / 2 - 10; x += 24) {
        for (float z : {-62.0f, -94.0f, -126.0f}) {
            if (city.dice.Chance(0.7f)) city.Put("containers", edge.Moved({x, 0, z}));
        }
        // 51 m in falls between the yellow line at 48 and the first row of containers at 62.
        if (city.dice.Chance(0.4f)) city.clutter.push_back(edge.Moved({x, 0, -51}));
    }
}

} // namespace ruvo::art
