/*
 * Draws the town's buildings into a Painter, mostly from the ground up: Storeys returns the height
 * it has reached, and the next part starts there. What shapes a building is drawn from `p.random`
 * whether or not `p.fine` is on, while `p.trim` is used only in fine drawings, for signs, awnings
 * and roof clutter. A draw from `p.random` placed behind a test for `p.fine` would shift the later
 * ones and could give the two versions different shapes.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kRoofGrey = 0x8A8E96;
constexpr std::uint32_t kAwnings[] = {0xD83030, 0x188858, 0x1868C0, 0xF09018, 0x802858};

// Rounds down, so the walls may end below the height asked for, but a part lower than one storey
// still gets one and then ends above it.
int StoreysIn(float height, Facade facade) { return Max(1, static_cast<int>(height / StyleOf(facade).storey)); }

Vec2 Footprint(Vec3 size) { return {size.x, size.z}; }

/// Striped canvas that slopes down from the wall at `top`.
void Awning(Painter& p, Vec3 top, float width) {
    constexpr int kStripes = 5;
    const std::uint32_t canvas = kAwnings[p.trim.Index(std::size(kAwnings))];
    const Vec3 out{0, -0.9f, 1.7f};
    p.Overhang(top + out / 2, {width, -out.y, out.z});
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Stripes are laid from +x to -x: a width of 7 gives five of 1.4, the first from 3.5 to
        // 2.1. As the number is odd, both edges have the canvas colour.
        const Vec3 left = top + kRight * (width * (0.5f - static_cast<float>(stripe) / kStripes));
        const Vec3 right = left - kRight * (width / kStripes);
        p.Paint(stripe % 2 ? 0xF8F4E8 : canvas);
        p.TwoSided(left + out, left, right, right + out);
    }
}

/// Signs and awnings along a ground floor whose front is at `front`.
void Shopfronts(Painter& p, float width, float front, float height) {
    // One shop for each full 10 of width, and at least one. A width of 34 gives three, with their
    // middles at -11.3, 0 and 11.3.
    const int shops = Max(1, static_cast<int>(width / 10));
    for (int shop = 0; shop < shops && p.fine; ++shop) {
        const float x = width * ((static_cast<float>(shop) + 0.5f) / static_cast<float>(shops) - 0.5f);
        p.Sign(ShopSignPicture(p.trim.Index(64)), {x, height - 0.4f, front + 0.32f}, {5.2f, 1.3f});
        if (p.trim.Chance(0.6f)) Awning(p, {x, height - 1.1f, front}, 7);
    }
}

/// A sign that juts out over the pavement, to be read from along the street.
void BladeSign(Painter& p, Vec3 wall) {
    // Chosen once, before the loop, so that both faces carry the same sign.
    const UvRect picture = ShopSignPicture(p.trim.Index(64));
    for (float yaw : {90.0f, 270.0f}) {
        const auto face = p.Turned(yaw, wall + kForward * 2);
        // Each face is 0.1 from the board's middle and the board is 0.16 thick, so the picture
        // lies 0.02 in front of it.
        p.Sign(picture, kForward * 0.1f, {3.8f, 0.95f});
    }
    p.Paint(0x30343C);
    p.Box(wall + kForward * 2, {0.16f, 1.15f, 4});
    p.Overhang(wall + kForward * 2, {0.16f, 1.15f, 4});
}

void RoofClutter(Painter& p, Vec2 size, float height) {
    if (!p.fine) return;
    // Each call draws a new place, within 0.3 of the size from the middle and never behind it. The
    // braces make the x draw come before the z draw.
    const auto spot = [&] { return Vec3{p.trim.Float(-0.3f, 0.3f) * size.x, height, p.trim.Float(0, 0.3f) * size.y}; };
    p.Paint(0xC0C0BC);
    p.Post(spot(), {5, 3.4f, 4});
    if (!p.trim.Chance(0.4f)) return;
    const auto at = p.Push(spot());
    p.Paint(0x8C6444);
    p.Lathe({{0.8f, 0}, {0.8f, 2}, {2, 2.2f}, {2, 5.5f}, {2, 5.5f}, {0, 6.8f}}, 6);
}

/// One part of a tower: walls, a flat roof, and a band that glows at night.
float Shaft(Painter& p, const Plan& plan, float base, float height, Facade facade, Color tint, std::uint32_t neon) {
    const float top = p.Storeys(plan, base, StoreysIn(height, facade), facade, tint);
    // A neon of 0 stands for none and gives a plain painted band. The band's 1.4 is part of the
    // height returned, so a shaft set on top starts above it.
    neon ? p.Glow(neon) : p.Paint(0xE4E6EA);
    p.Extrude(plan, top, top + 1.4f);
    return top + 1.4f;
}

void Mast(Painter& p, float base, float height) {
    p.Paint(0xD8DCE0);
    p.Cylinder(kUp * base, kUp * (base + height), 0.7f, 0.15f, 4, false);
    p.Glow(0xFF2818);
    p.Post(kUp * (base + height), {0.9f, 0.9f, 0.9f});
}

/// Shops or an entrance canopy, and perhaps a great screen, on one side of a tower's base.
void DressPodium(Painter& p, float width, float front, bool shops) {
    const float x = p.trim.Float(-0.25f, 0.25f) * width;
    if (shops) {
        Shopfronts(p, width, front, StyleOf(Facade::Shop).storey);
    } else {
        p.Paint(kAwnings[p.trim.Index(std::size(kAwnings))]);
        p.Box({x, 5.2f, front + 1.2f}, {12, 0.5f, 2.4f});
    }
    // Goes to the half of the wall away from x, so that it keeps clear of the canopy and the
    // screen, which are both centred on x.
    BladeSign(p, {(x < 0 ? 0.4f : -0.4f) * width, 6.6f, front});
    if (!p.trim.Chance(0.5f)) return;
    // The tilt leans the screen's top out over the street, so that its face looks slightly down.
    // The picture at 0.36 clears the board, whose front is at 0.3.
    const auto tilted = p.Push({x, 11, front + 0.9f}, Quat::FromEuler(6, 0, 0));
    p.Paint(0x20242C);
    p.Box({}, {16.6f, 8.6f, 0.6f});
    p.Sign(PosterPicture(p.trim.Index(kPosterCount)), kForward * 0.36f, {16, 8});
}

float Podium(Painter& p, Vec3 size) {
    constexpr std::uint32_t kStones[] = {0xFFF4E0, 0xE0E8F4, 0xF4D098, 0xE89878, 0xA8D0C8};
    constexpr Facade kFacades[] = {Facade::Ribbon, Facade::Piers, Facade::Glass};
    const Color stone = Color::Hex(p.Pick(kStones));
    const Plan plan = RectanglePlan(Footprint(size));
    const bool shops = p.random.Chance(0.65f);
    const float ground = p.Storeys(plan, 0, 1, shops ? Facade::Shop : Facade::Lobby, Lerp(stone, kWhite, 0.4f));
    const int storeys = p.random.Int(2, 3);
    const float top = p.Storeys(plan, ground, storeys, p.Pick(kFacades), stone);
    p.Paint(stone);
    p.Cornice(plan, top, 0.8f, 0.4f);
    for (int side = 0; side < 4 && p.fine; ++side) {
        const auto facing = p.Turned(90.0f * static_cast<float>(side));
        // Odd sides swap the two measures: a podium of 40 by 30 has a width of 40 and a front at
        // 15 on side 0, and a width of 30 and a front at 20 on side 1.
        DressPodium(p, side % 2 ? size.z : size.x, (side % 2 ? size.x : size.z) / 2, shops);
    }
    return top;
}

} // namespace

void Tower(Painter& p, Vec3 size) {
    constexpr std::uint32_t kGlass[] = {0x78BCFF, 0x68E8E0, 0xD8ECFF, 0x5090E8, 0xFFD488, 0xC0A8FF};
    constexpr std::uint32_t kStone[] = {0xF8F4EC, 0xF4D498, 0xE89870, 0x98B8E0, 0xC87060};
    constexpr std::uint32_t kNeon[] = {0, 0, 0x70D8FF, 0xFF70B8, 0xFFE0A0};
    // Entries are repeated here, as the zeros are in kNeon, to make glass and unlit bands come up
    // more often.
    constexpr Facade kFacades[] = {Facade::Glass, Facade::Glass, Facade::Glass, Facade::Ribbon, Facade::Piers};
    // Podium runs first and makes its own draws from `p.random`. Its height is taken off, so
    // `size.y` must be well above the podium's even at the factor of 0.55.
    const float base = Podium(p, size), height = size.y * p.random.Float(0.55f, 1) - base;
    const Facade facade = p.Pick(kFacades);
    const Color tint = Color::Hex(facade == Facade::Glass ? p.Pick(kGlass) : p.Pick(kStone));
    const std::uint32_t neon = p.Pick(kNeon);
    // The shafts' floor is drawn apart for each axis and is smaller than the podium, which leaves
    // a ledge round them. The round shaft's factor of 1.1 still gives at most 0.95 of the
    // footprint.
    const Vec2 floor = Footprint(size) * Vec2{p.random.Float(0.66f, 0.86f), p.random.Float(0.66f, 0.86f)};
    float top = base;
    switch (p.random.Index(4)) {
    case 0: // set back twice
        // The shares 0.55, 0.28 and 0.17 add up to the whole height, but each shaft is rounded to
        // whole storeys and adds its band.
        top = Shaft(p, RectanglePlan(floor), top, height * 0.55f, facade, tint, 0);
        top = Shaft(p, RectanglePlan(floor * 0.76f), top, height * 0.28f, facade, tint, neon);
        top = Shaft(p, RectanglePlan(floor * 0.5f), top, height * 0.17f, facade, tint, neon);
        break;
    case 1: // round
        top = Shaft(p, RoundPlan(floor * 1.1f, 10), top, height * 0.9f, facade, tint, neon);
        top = Shaft(p, RoundPlan(floor * 0.7f, 10), top, height * 0.1f, facade, tint, 0);
        break;
    case 2: // with a pointed crown
        top = Shaft(p, RectanglePlan(floor, 5), top, height * 0.9f, facade, tint, neon);
        p.Paint(tint.Scaled(0.8f));
        p.Cylinder(kUp * top, kUp * (top + 18), Min(floor.x, floor.y) * 0.48f, 0, 4, false);
        // Less than the spire's 18, so that a mast starts 4 below the tip, inside the spire, and
        // not on a bare point.
        top += 14;
        break;
    default: // two slabs that overlap
        // In parts of floor.x this slab runs from -0.08 to 0.52 and the next from -0.51 to 0.19,
        // so they share the middle; at the widest floor both stay over the podium. The height
        // returned here is dropped, because the other slab is the taller and carries the mast.
        Shaft(p, RectanglePlan(floor * Vec2{0.6f, 1}, 0, {floor.x * 0.22f, 0}), top, height * 0.72f, Facade::Piers,
              Color::Hex(p.Pick(kStone)), 0);
        top = Shaft(p, RectanglePlan(floor * Vec2{0.7f, 0.8f}, 0, {-floor.x * 0.16f, 0}), top, height, facade, tint,
                    neon);
    }
    if (p.random.Chance(0.55f)) Mast(p, top, size.y * 0.14f);
}

void Apartments(Painter& p, Vec3 size) {
    constexpr std::uint32_t kBricks[] = {0xD87858, 0xC06048, 0xE0A070, 0xB88870};
    constexpr std::uint32_t kPlaster[] = {0xFFF4E0, 0xF8DCA0, 0xC8DCEC, 0xF4C0A8, 0xD0E4C0, 0xFFFFFF};
    constexpr Facade kFacades[] = {Facade::Flats, Facade::Flats,  Facade::Brick,
                                   Facade::Brick, Facade::Ribbon, Facade::Piers};
    const Facade facade = p.Pick(kFacades);
    const Color tint = Color::Hex(facade == Facade::Brick ? p.Pick(kBricks) : p.Pick(kPlaster));
    const Plan plan = RectanglePlan(Footprint(size));
    const float shops = p.Storeys(plan, 0, 1, Facade::Shop, Lerp(tint, kWhite, 0.5f).Scaled(p.random.Float(0.7f, 1)));
    // The shop floor is taken off before the storeys are counted, and there are never fewer than
    // four above it.
    const int storeys = Max(4, StoreysIn(size.y * p.random.Float(0.6f, 1.15f) - shops, facade));
    const float top = p.Storeys(plan, shops, storeys, facade, tint), front = size.z / 2;
    p.Paint(p.fine ? Lerp(tint, kWhite, 0.6f) : Color::Hex(kRoofGrey));
    p.Cornice(plan, top, 0.8f, 0.5f);
    if (!p.fine) return;
    p.Box({0, shops + 0.1f, front + 0.1f}, {size.x, 0.4f, 0.4f});
    for (int storey = 1; storey < storeys && facade == Facade::Flats; ++storey) {
        // The bay is stretched to fit a whole number into the front: with a width of 25 and a
        // style's bay of 4, six bays of 4.17. Each balcony is centred two bays from its end of the
        // front and is nearly two bays wide, so it covers the second and third. The front must be
        // wide enough to round to at least one bay.
        const float bay = size.x / std::round(size.x / StyleOf(facade).bay),
                    y = shops + StyleOf(facade).storey * static_cast<float>(storey);
        for (float side : {-1.0f, 1.0f})
            p.Box({side * (size.x / 2 - 2 * bay), y + 0.5f, front + 0.6f}, {2 * bay - 0.5f, 1, 1.2f});
    }
    Shopfronts(p, size.x, front, shops);
    if (p.trim.Chance(0.6f)) BladeSign(p, {size.x / 2 - 1, shops + 1.6f, front});
    RoofClutter(p, Footprint(size), top);
}

void Townhouse(Painter& p, Vec3 size) {
    constexpr std::uint32_t kPlaster[] = {0xFFD880, 0xF8A878, 0xFFF0D0, 0xF0988C,
                                          0xA8D4E0, 0xC0DCA0, 0xF8C0C8, 0xF0B858};
    constexpr std::uint32_t kTiles[] = {0xC85030, 0xB04028, 0xD86838, 0x58607C};
    const Color tint = Color::Hex(p.Pick(kPlaster)), tiles = Color::Hex(p.Pick(kTiles));
    const Plan plan = RectanglePlan(Footprint(size));
    const float arcade = p.Storeys(plan, 0, 1, Facade::Arcade, Lerp(tint, Color::Hex(0xF0E4CC), 0.6f));
    const float top = p.Storeys(plan, arcade, p.random.Int(2, 3), Facade::Shutters, tint), front = size.z / 2;
    const bool gabled = p.random.Chance(0.4f);
    {
        // A gabled house turns its roof to face the street, so the roof's width and depth change
        // places in the size as well. The braces keep the turn from the chimney and the window
        // below.
        const auto ridge = p.Turned(gabled ? 90 : 0);
        p.PitchedRoof(kUp * top, gabled ? Vec3{size.z, 5.5f, size.x - 1} : Vec3{size.x - 0.8f, 4.6f, size.z}, 0, tiles,
                      tint);
    }
    if (!p.fine) return;
    p.Paint(0xA86048);
    p.Post({size.x * 0.3f, top, front - 4}, {1, 5, 1.2f});
    if (gabled) {
        p.color = tint;
        p.Panel(Facade::Shutters, {1.6f, top, front + 0.05f}, {1.6f, top + 3.3f, front + 0.05f},
                {-1.6f, top + 3.3f, front + 0.05f}, {-1.6f, top, front + 0.05f});
    }
    if (p.trim.Chance(0.55f)) Shopfronts(p, size.x, front - 0.2f, arcade + 0.2f);
}

void Hotel(Painter& p, Vec3 size) {
    constexpr std::uint32_t kPlaster[] = {0xFFFFFF, 0xFFD8D0, 0xC8F0E8, 0xFFF0B8, 0xD8E4FF};
    constexpr std::uint32_t kNeon[] = {0xFF78B0, 0x48D8E0, 0xFFB040};
    const Color tint = Color::Hex(p.Pick(kPlaster));
    const std::uint32_t neon = p.Pick(kNeon);
    const Plan ground = RectanglePlan(Footprint(size));
    float top = p.Storeys(ground, 0, 1, Facade::Lobby, tint);
    p.Glow(neon);
    p.Cornice(ground, top, 0.5f, 0.8f);
    const int storeys = StoreysIn(size.y * p.random.Float(0.5f, 0.9f), Facade::Hotel);
    for (int step = 0; step < 2; ++step) {
        const Plan plan = RectanglePlan(Footprint(size) * (step ? Vec2{0.55f, 0.6f} : Vec2{0.9f, 0.8f}), 4);
        // The upper step has three storeys and the lower the rest, but at least three: 10 storeys
        // become 7 and 3, while 4 become 3 and 3. Each step starts where the last one ended.
        top = p.Storeys(plan, top, step ? 3 : Max(3, storeys - 3), Facade::Hotel, tint);
        p.Paint(tint);
        p.Cornice(plan, top, 0.7f, 0.6f);
    }
    p.Glow(neon);
    // A lit fin from 6 up to 4 above the roof. Its front is at 0.44 of size.z and that of the
    // lower step at 0.4, so it stands out from the wall.
    p.Post({0, 6, size.z * 0.36f}, {3, top - 2, size.z * 0.16f});
    if (p.fine) p.Sign(BannerPicture(Banner::Hotel), {0, 8, size.z / 2 + 0.5f}, {12, 3});
}

void House(Painter& p, Vec3 size) {
    constexpr std::uint32_t kBoards[] = {0xFFFFFF, 0xFFECB0, 0xB0D0F0, 0xF8C8B0, 0xC8E4B8, 0xE8E0D4, 0xE88870};
    constexpr std::uint32_t kTiles[] = {0xB04830, 0x4C5468, 0x785040, 0x386878};
    const Color tint = Color::Hex(p.Pick(kBoards)), tiles = Color::Hex(p.Pick(kTiles));
    const float side = p.random.Chance(0.5f) ? 1 : -1, wing = 6, width = size.x - wing, front = size.z / 2 - 1.6f;
    // `side` puts the garage on the right or the left. With a size.x of 16 and `side` at 1, the
    // house is 10 wide about -3 and the garage 6 wide about 5, so they meet at 2. The house is
    // also moved back by 0.8 and is 1.6 less deep, which keeps its back wall in place and leaves
    // room for the porch.
    const Vec3 home{-side * wing / 2, 0, -0.8f}, garage{side * width / 2, 0, 0};
    const float top = p.Storeys(RectanglePlan({width, size.z - 1.6f}, 0, {home.x, home.z}), 0, p.random.Int(1, 2),
                                Facade::Cottage, tint);
    p.PitchedRoof(home + kUp * top, {width, 3.6f, size.z - 1.6f}, p.random.Chance(0.5f) ? 4 : 0, tiles, tint);
    p.Paint(tint.Scaled(0.92f));
    p.Post(garage, {wing, 2.9f, size.z - 2});
    if (!p.fine) return;
    {
        const auto across = p.Turned(90, garage + kUp * 2.9f);
        p.PitchedRoof({}, {size.z - 2, 1.9f, wing}, 0, tiles, tint);
    }
    p.color = kWhite;
    // The garage's front is at size.z / 2 - 1, so this puts the door 0.04 before it.
    const Vec3 door = garage + kForward * (size.z / 2 - 0.96f);
    p.Panel(Facade::Ribbed, door + Vec3{-2.3f, 0, 0}, door + Vec3{2.3f, 0, 0}, door + Vec3{2.3f, 2.4f, 0},
            door + Vec3{-2.3f, 2.4f, 0});
    p.Paint(0xA86048);
    p.Post(home + Vec3{-side * width * 0.25f, top, 1}, {0.9f, 4, 0.9f});
    p.Paint(kAwnings[p.trim.Index(std::size(kAwnings))]);
    p.Post({home.x, 0, front}, {1.3f, 2.3f, 0.16f});
    p.Paint(tiles);
    p.Box({home.x, 2.75f, front + 0.8f}, {3.6f, 0.2f, 1.8f});
    p.Paint(kWhite);
    for (float x : {-1.5f, 1.5f}) p.Rod({home.x + x, 0, front + 1.5f}, {home.x + x, 2.7f, front + 1.5f}, 0.12f);
}

/// The player's garage: two wings and a lit bay between them, whose doors are the scene's.
void Workshop(Painter& p, Vec3 size) {
    // The wings share what the doorway leaves: a size.x of 36 gives two of 12, centred at -12 and
    // 12, with the opening of 12 between them.
    const float wing = (size.x - kWorkshopDoor.x) / 2, front = size.z / 2;
    for (float side : {-1.0f, 1.0f}) {
        const Plan plan = RectanglePlan({wing, size.z}, 0, {side * (size.x - wing) / 2, 0});
        p.Storeys(plan, 0, 1, Facade::Lobby, Color::Hex(0xE8ECF0));
        p.Sign(PosterPicture(side < 0 ? 0 : 5), {side * (size.x - wing) / 2, 8.4f, front + 1.1f}, {8, 4});
    }
    p.Paint(0x242A38);
    // Fills the height from the top of the opening to size.y and stands out by 1 all round, which
    // is why the signs on the front are at front + 1.1.
    p.Box({0, (size.y + kWorkshopDoor.y) / 2, 0}, {size.x + 2, size.y - kWorkshopDoor.y, size.z + 2});
    // Closes the back of the bay only; the front stays open for the sliding doors. Its inner face
    // is at 2 - front, and the sponsor's sign hangs 0.1 before it.
    p.Post({0, 0, 1 - front}, {kWorkshopDoor.x, kWorkshopDoor.y, 2});
    p.Use(Surface::Bright, Color::Hex(0xFFC400));
    for (float y : {kWorkshopDoor.y + 0.2f, size.y}) p.Box({0, y, 0}, {size.x + 2.3f, 0.3f, size.z + 2.3f}, false);
    p.Use(Surface::Bright, Color::Hex(0xFFF4DC));
    for (float z : {-8.0f, 0.0f, 8.0f}) p.Box({0, kWorkshopDoor.y - 0.1f, z}, {8, 0.1f, 0.8f});
    p.Sign(SponsorPicture(0), {0, 3, 2.1f - front}, {10, 2.5f});
    p.Sign(BannerPicture(Banner::Garage), {0, 8.4f, front + 1.1f}, {17, 4.25f});
}

} // namespace ruvo::art::models
