/*
 * Draws the props of a port: sheds, freight, tanks, cranes and vessels. Stack piles containers
 * both on the quay and on a ship's deck, and Hull extrudes one outline for both vessels. Height 0
 * is the ground or the water, and the hulls reach below it. Heights and colours are drawn at
 * random as the shapes are made, so the order of the calls decides which stack gets which.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kFreight[] = {0xE04830, 0x2078D0, 0xF8A820, 0x30A860, 0xE8E8E0, 0x18A8B0, 0xA83858};

/// Freight containers on top of each other, each a storey of the ribbed facade.
void Stack(Painter& p, Vec2 centre, Vec2 size, int high) {
    const Plan plan = RectanglePlan(size, 0, centre);
    float top = 0;
    // Storeys returns the height it ended at, which is the floor of the next container.
    for (int box = 0; box < high; ++box) top = p.Storeys(plan, top, 1, Facade::Ribbed, Color::Hex(p.Pick(kFreight)));
    p.Paint(p.color);
    p.Lid(plan, top);
}

/// Pointed at +z; from `bottom` to `top`, where it is widest.
void Hull(Painter& p, Vec3 size, float bottom, float top) {
    Plan plan;
    for (Vec2 point : {Vec2{0.4f, -0.5f},
                       {0.5f, -0.4f},
                       {0.5f, 0.26f},
                       {0.32f, 0.41f},
                       {0, 0.5f},
                       {-0.32f, 0.41f},
                       {-0.5f, 0.26f},
                       {-0.5f, -0.4f},
                       {-0.4f, -0.5f}}) {
        plan.push_back(point * Vec2{size.x, size.z});
    }
    p.Extrude(plan, bottom, top);
}

} // namespace

void Warehouse(Painter& p, Vec3 size) {
    constexpr std::uint32_t kSheets[] = {0x6898C8, 0xD8DCE0, 0xD87050, 0x78B098, 0xE8C878};
    const Color tint = Color::Hex(p.Pick(kSheets));
    const float top = p.Storeys(RectanglePlan({size.x, size.z}), 0, 1, Facade::Shed, tint);
    // At least one nave, or a shed under 17 m wide would have no roof. A width of 54 m gives 3
    // naves of 18 m, with their middles at -18, 0 and 18 m.
    const int naves = Max(1, static_cast<int>(size.x / 17));
    for (int nave = 0; nave < naves; ++nave) {
        const float width = size.x / static_cast<float>(naves);
        const auto at = p.Turned(90, {width * (static_cast<float>(nave) + 0.5f) - size.x / 2, top, 0});
        p.PitchedRoof({}, {size.z, size.y - top, width - 1}, 0, Color::Hex(0x707C8C), tint);
    }
    if (p.fine) p.Sign(SponsorPicture(p.trim.Index(64)), {0, top + 1.2f, size.z / 2 + 0.6f}, {9, 2.25f});
}

void Containers(Painter& p, Vec3 size) {
    constexpr float kWidth = 2.5f;
    // Rows are 2.5 m apart and centred: a depth of 10 m gives z = -3.75, -1.25, 1.25 and 3.75.
    for (float z = (kWidth - size.z) / 2; z < size.z / 2; z += kWidth)
        Stack(p, {0, z}, {size.x, kWidth - 0.1f}, p.random.Int(1, 4));
}

void Tank(Painter& p, Vec3 size) {
    const float radius = size.x / 2, top = size.y * p.random.Float(0.65f, 0.9f);
    p.Paint(0xF0F0EC);
    p.Lathe({{radius, -1}, {radius, top}, {radius, top}, {radius * 0.5f, top + 1.8f}, {0, top + 2.2f}}, 14);
    p.Paint(p.Pick(kFreight));
    p.Lathe({{radius + 0.1f, top - 4}, {radius + 0.1f, top - 2}}, 14);
}

/// A gantry whose boom reaches out behind it, over the water.
void Crane(Painter& p, Vec3 size) {
    constexpr std::uint32_t kPaints[] = {0xF8B018, 0xE04028, 0x2080D8};
    // At 22 by 62 by 20 m the legs stand at x = 10 and z = 9 either way and end at 37.2 m.
    // kCranePlan holds the same places for the solids, so change them together.
    const float x = size.x / 2 - 1, z = size.z / 2 - 1, boom = size.y * 0.6f;
    const Vec3 peak{0, size.y, -z};
    const std::uint32_t paint = p.Pick(kPaints);
    p.Paint(paint);
    for (float side : {-x, x}) {
        for (float end : {-z, z}) p.Post({side, -3, end}, {1.6f, boom + 3, 1.6f});
        p.Beam({side, 14, -z}, {side, 14, z}, 1.2f, 1.6f);
        p.Beam({side, 14, z}, {side, boom, -z}, 0.9f, 0.9f);
        p.Beam({side, boom, -z}, peak, 1, 1);
    }
    for (float end : {-z, z}) p.Beam({-x, boom, end}, {x, boom, end}, 1.6f, 2.2f);
    // It reaches 44 m behind the back legs, the same number as `boom` in the catalogue entry.
    p.Beam({0, boom + 1, z + 12}, {0, boom + 1, -z - 44}, 4, 2.4f);
    for (float end : {z + 10, -z - 22, -z - 42}) p.Rod(peak, {0, boom + 2, end}, 0.25f);
    p.Paint(kWhite);
    p.Post({0, boom + 2, z}, {7, 5, 11});
    p.Box({0, boom - 2, -z - 14}, {3, 3, 4});
    p.Glow(0xFF2818);
    p.Post(peak, kOne);
}

void Ship(Painter& p, Vec3 size) {
    constexpr std::uint32_t kHulls[] = {0x1C4078, 0x20584C, 0x282C34};
    constexpr float kDeck = 11;
    p.Paint(0xB83028);
    Hull(p, size, -1, 2.4f);
    p.Paint(p.Pick(kHulls));
    Hull(p, size, 2.4f, kDeck);
    // From here on height 0 is the deck; the stacks, the castle and the funnel rely on it.
    const auto deck = p.Push(kUp * kDeck);
    // A length of 170 m gives eight rows, from z = -40.8 to 50.2; the castle ends at -54.2, clear
    // of the first.
    for (float z = -size.z * 0.24f; z < size.z * 0.3f; z += 13) {
        for (float x : {-9.0f, 0.0f, 9.0f}) Stack(p, {x, z}, {8.6f, 12.2f}, p.random.Int(2, 5));
    }
    const Plan castle = RectanglePlan({size.x - 6, 14}, 0, {0, -size.z * 0.36f});
    const float top = p.Storeys(castle, 0, 5, Facade::Ribbon, kWhite);
    p.Paint(kWhite);
    p.Post({0, top, -size.z * 0.35f}, {size.x, 1.2f, 12});
    p.Paint(0xF8B018);
    p.Cylinder({0, 0, -size.z * 0.44f}, {0, top + 7, -size.z * 0.445f}, 3.4f, 2.6f, 8);
}

void Sailboat(Painter& p, Vec3 size) {
    p.Paint(kWhite);
    Hull(p, size, -0.5f, 1.3f);
    p.Post({0, 1.3f, -1}, {2.6f, 0.9f, 5});
    p.Rod(kForward, {0, size.y, 1}, 0.12f);
    // The outer corners lie up to 0.9 m to one side, which gives the sail a belly.
    p.TwoSided({0, 3, 1}, {0, size.y, 1}, {0.9f, size.y * 0.5f, -3.4f}, {0.8f, 3, -6});
    p.Paint(p.Pick(kFreight));
    p.TwoSided({0, 1.6f, 7}, {0, size.y * 0.88f, 1.2f}, {1, size.y * 0.4f, 1.4f}, {0.9f, 2.4f, 1.4f});
}

} // namespace ruvo::art::models
