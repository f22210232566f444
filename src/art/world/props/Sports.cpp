/*
 * Draws the buildings and gear of sports grounds and an airfield into a Painter, with their fronts
 * towards +z. Team colours are picked from one table, and the sponsors' boards go through one
 * helper that draws nothing unless `p.fine` is on. Where storeys are stacked, the height that
 * Storeys returns is the base of the next part.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kTeamColors[] = {0xE03030, 0x2078E0, 0xFFC020, 0x20A860};

/// A row of sponsors' boards, each 4:1.
void Boards(Painter& p, float width, Vec3 centre, int count) {
    // The boards share the width evenly about the centre: a width of 60 and a count of 6 give
    // boards of 10 by 2.5, the first at -25. With `p.fine` in the loop's condition, a coarse
    // drawing takes nothing from `p.trim`.
    const float each = width / static_cast<float>(count);
    for (int i = 0; i < count && p.fine; ++i) {
        p.Sign(SponsorPicture(p.trim.Index(64)), centre + kRight * (each * (static_cast<float>(i) + 0.5f) - width / 2),
               {each, each / 4});
    }
}

} // namespace

void Grandstand(Painter& p, Vec3 size) {
    constexpr int kTiers = 3;
    const float x = size.x / 2, z = size.z / 2, wall = 2.6f, back = size.y * 0.7f;
    // Gives a point on the rake: tier 0 is the top of the front wall at 2.6, tier 3 the back at
    // 0.7 of size.y, so the tiers of crowd lie on one slope without gaps.
    const auto edge = [&](int tier, float side) {
        const float up = static_cast<float>(tier) / kTiers;
        return Vec3{side, Lerp(wall, back, up), Lerp(z, -z, up)};
    };
    p.color = kWhite;
    for (int tier = 0; tier < kTiers; ++tier)
        p.Panel(Facade::Crowd, edge(tier, x), edge(tier + 1, x), edge(tier + 1, -x), edge(tier, -x));
    p.Paint(0xDCDEE2);
    // Both ends use the same order of corners, which would turn one of them inwards, hence the
    // two-sided quad.
    for (float side : {-x, x}) p.TwoSided({side, -1, z}, edge(0, side), edge(kTiers, side), {side, -1, -z});
    p.Quad({x, -1, z}, edge(0, x), edge(0, -x), {-x, -1, z});
    p.Quad({-x, -1, -z}, edge(kTiers, -x), edge(kTiers, x), {x, -1, -z});
    for (float side : {-x, 0.0f, x}) p.Post({side * 0.98f, -1, -z - 0.3f}, {0.7f, size.y - 0.5f, 0.9f});
    if (p.fine) {
        // Ribs up the back between the lobby and the band, so that the long wall reads as built; the sign keeps its
        // own half.
        constexpr float kRibsApart = 4, kLobbyTop = 5.5f, kSignHalf = 8;
        p.Paint(0xA9B0BB);
        for (float across = kRibsApart / 2; across < x - 1; across += kRibsApart) {
            for (float side : {-1.0f, 1.0f}) {
                // The sign is placed after the half turn below, so its x / 2 is -x / 2 in these
                // axes. It reaches 7 to each side, and leaving out ribs with their middles less
                // than 8 away keeps them off it.
                if (std::abs(side * across + x / 2) < kSignHalf) continue;
                p.Post({side * across, kLobbyTop, -z - 0.3f}, {0.7f, back - 1.6f - kLobbyTop, 0.6f});
            }
        }
    }
    p.Beam({0, size.y - 1.6f, -z - 1}, {0, size.y, z - 2}, size.x, 0.4f);
    p.Paint(p.Pick(kTeamColors));
    p.Box({0, size.y, z - 2}, {size.x, 1.1f, 0.5f});
    p.Box({0, back - 0.8f, -z - 0.1f}, {size.x, 1.6f, 0.3f});
    for (float side : {-0.6f, 0.0f, 0.6f}) {
        const Vec3 pole{side * x, size.y, z - 2};
        // Picked before the test for `p.fine`, so that the fine and the coarse version make the
        // same number of picks.
        p.Paint(p.Pick(kTeamColors));
        if (!p.fine) continue;
        p.TwoSided(pole + kUp * 2.6f, pole + kUp * 4, pole + Vec3{2.2f, 3.9f, 0.9f}, pole + Vec3{2.2f, 2.5f, 0.9f});
        p.Paint(kWhite);
        p.Rod(pole, pole + kUp * 4, 0.07f);
    }
    Boards(p, size.x, {0, 1.6f, z + 0.06f}, 5);

    // From here to the end the axes are turned by half, so the back wall is drawn with the
    // coordinates of a front.
    const auto behind = p.Turned(180);
    p.color = kWhite;
    p.Panel(Facade::Lobby, {x, 0, z + 0.1f}, {x, 5.5f, z + 0.1f}, {-x, 5.5f, z + 0.1f}, {-x, 0, z + 0.1f});
    if (p.fine) p.Sign(SponsorPicture(p.trim.Index(64)), {x / 2, back * 0.68f, z + 0.15f}, {14, 3.5f});
}

void Tent(Painter& p, Vec3 size) {
    p.Paint(kWhite);
    p.Crag({{size.x * 0.42f, -0.5f}, {size.x * 0.42f, 2.6f}}, 8, 0, 0.1f);
    // The profile starts on the axis, which closes the roof from below, and its eaves reach 0.5 of
    // the width against 0.42 for the walls.
    p.Crag({{0, 2.6f}, {size.x / 2, 2.5f}, {size.x * 0.16f, size.y * 0.7f}, {0, size.y}}, 8, 0);
}

void Pits(Painter& p, Vec3 size) {
    const Plan plan = RectanglePlan({size.x, size.z});
    const float garages = p.Storeys(plan, -0.3f, 1, Facade::Lobby, kWhite);
    const float top = p.Storeys(plan, garages, 1, Facade::Ribbon, kWhite);
    p.Paint(p.Pick(kTeamColors));
    p.Box(kUp * top, {size.x + 1, 0.6f, size.z + 3});
    Boards(p, size.x, {0, garages, size.z / 2 + 0.2f}, 6);
}

void Floodlight(Painter& p, Vec3 size) {
    p.Paint(0xB0B8C0);
    p.Cylinder(-kUp, kUp * size.y, 0.6f, 0.3f, 5, false);
    p.Paint(0x30343C);
    p.Box({0, size.y - 2, 0.3f}, {size.x, 4, 0.5f});
    p.Glow(0xF0F6FF);
    for (float y : {-1.0f, -3.0f}) p.Box({0, size.y + y, 0.6f}, {size.x - 0.8f, 1.3f, 0.2f});
}

/// Its mouth is the front of its box.
void Goal(Painter& p, Vec3 size) {
    constexpr float kMesh = 1.0f;
    const float x = size.x / 2, z = size.z / 2;
    p.Paint(kWhite);
    p.Tube({{-x, 0, z},
            {-x, size.y - 0.5f, z},
            {0.5f - x, size.y, z},
            {x - 0.5f, size.y, z},
            {x, size.y - 0.5f, z},
            {x, 0, z}},
           0.35f, 6);
    // The coarse net doubles the step and the cord with it: 0.05 at every 1 becomes 0.1 at every
    // 2, so half as many cords cover about as much.
    const float step = p.fine ? kMesh : 2 * kMesh, cord = 0.05f * step;
    for (float across = -x; across <= x; across += step)
        p.Tube({{across, size.y, z}, {across, size.y, -z}, {across, 0, -z}}, cord, 3);
    for (float up = step; up <= size.y; up += step)
        p.Tube({{-x, up, z}, {-x, up, -z}, {x, up, -z}, {x, up, z}}, cord, 3);
    // Stops short of z, where the frame already stands. None of the three loops runs a cord across
    // the mouth.
    for (float deep = -z; deep < z; deep += step)
        p.Tube({{-x, 0, deep}, {-x, size.y, deep}, {x, size.y, deep}, {x, 0, deep}}, cord, 3);
}

void Hangar(Painter& p, Vec3 size) {
    constexpr int kRibs = 10;
    const float z = size.z / 2;
    std::vector<Vec3> front, back;
    for (int rib = 0; rib <= kRibs; ++rib) {
        const float angle = kPi * static_cast<float>(rib) / kRibs;
        front.push_back({size.x / 2 * std::cos(angle), size.y * std::sin(angle) - 0.5f, z});
        back.push_back(front.back() - kForward * size.z);
    }
    p.Paint(0xB4C0CC);
    p.Loft({front, back});
    p.Paint(Lerp(Color::Hex(p.Pick(kTeamColors)), kWhite, 0.2f));
    p.Polygon(front);
    // Taken in reverse order, so that this end faces backwards while the other faces forwards.
    p.Polygon({back.rbegin(), back.rend()});
    p.color = kWhite;
    p.Panel(Facade::Ribbed, {16, -0.5f, z + 0.2f}, {16, 10, z + 0.2f}, {-16, 10, z + 0.2f}, {-16, -0.5f, z + 0.2f});
    Boards(p, 12, {0, 12.4f, z + 0.2f}, 1);
}

void Plane(Painter& p, Vec3 size) {
    const float half = size.z / 2, axis = 3;
    const std::uint32_t livery = p.Pick(kTeamColors);
    p.Paint(kWhite);
    {
        // The quarter turn lays the upright axis along z, so the profile's heights run from the
        // tail at -half to the nose at half. The braces end the turn before the other parts are
        // drawn in the plane's own axes.
        const auto along = p.Push(kUp * axis, Quat::FromEuler(90, 0, 0));
        p.Lathe({{0.2f, -half}, {1.7f, -half * 0.5f}, {1.7f, half * 0.68f}, {1.1f, half * 0.88f}, {0, half}}, 10);
    }
    p.Paint(0x203850);
    // At 0.4 above the axis a body of radius 1.7 is about 3.30 wide, so a box of 3.32 shows only
    // as a thin strip along each side.
    p.Box({0, axis + 0.4f, 1}, {3.32f, 0.4f, size.z * 0.55f});
    p.Box({0, axis + 0.75f, half * 0.79f}, {1.9f, 0.6f, 1.6f});
    for (float side : {-1.0f, 1.0f}) {
        p.Paint(0xDCE0E8);
        p.TwoSided({0, axis - 1, 4}, {side * size.x / 2, axis + 0.4f, -3}, {side * size.x / 2, axis + 0.4f, -4.4f},
                   {0, axis - 1, -2});
        p.TwoSided({0, axis + 0.4f, 4 - half}, {side * 5, axis + 1, 1 - half}, {side * 5, axis + 1, -half},
                   {0, axis + 0.4f, 1 - half});
        p.Paint(livery);
        p.Cylinder({side * 5, axis - 1.4f, 0.5f}, {side * 5, axis - 1.4f, 4}, 0.7f, 0.95f, 8);
        p.Paint(0x24262C);
        p.Post({side * 2.4f, -0.3f, 0}, {0.5f, axis - 0.6f, 0.9f});
    }
    p.Post({0, -0.3f, half * 0.7f}, {0.4f, axis - 1, 0.7f});
    p.Paint(livery);
    p.TwoSided({0, axis + 1, 6.5f - half}, {0, size.y - 1, 1.6f - half}, {0, size.y - 1, -half}, {0, axis, 1 - half});
}

void ControlTower(Painter& p, Vec3 size) {
    const float cab = size.y * 0.72f;
    p.Paint(0xF4F2EC);
    // The shaft flares out to the cab's own radius at its floor. The mast ends at size.y, so the
    // glass storey has to fit into the 0.28 of the height that is left above that floor.
    p.Lathe({{4.4f, -1}, {3, cab - 4}, {3, cab - 4}, {size.x / 2, cab}}, 10);
    const float top = p.Storeys(RoundPlan({size.x, size.z}, 10), cab, 1, Facade::Glass, Color::Hex(0x68B8E8));
    p.Paint(0xE03028);
    p.Cylinder(kUp * top, kUp * (top + 1), size.x / 2 + 0.8f, size.x / 2, 10);
    p.Rod(kUp * top, kUp * size.y, 0.2f);
}

} // namespace ruvo::art::models
