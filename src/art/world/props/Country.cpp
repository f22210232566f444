/*
 * Draws the props of the countryside, from a chalet to a wind turbine, as coloured shapes sent to
 * a Painter. Paint sets the colour of the shapes after it, and a turn or shift lasts as long as
 * the local variable that holds it. Many walls, legs and masts start below height 0, so that
 * uneven ground shows no gap. Lattice and Rotor build the parts that two props share.
 */
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

/// Calls `blade` once for each of them, turned about +z at the hub.
template <class Blade>
void Rotor(Painter& p, Vec3 hub, int blades, Blade blade) {
    // With four blades, a phase of 10 to 80 degrees keeps each one at least 10 degrees off upright
    // and level: 50 gives 50, 140, 230 and 320.
    const float phase = p.random.Float(10, 80);
    for (int i = 0; i < blades; ++i) {
        const auto at =
            p.Push(hub, Quat::FromEuler(0, 0, phase + 360.0f * static_cast<float>(i) / static_cast<float>(blades)));
        blade();
    }
}

/// Four legs that lean together, with crossed braces.
void Lattice(Painter& p, float bottom, float top, float height, int stages) {
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto side = p.Turned(yaw);
        // Stage 0 lies 1 m below the ground at half-width `bottom`, the last stage at `height` and
        // half-width `top`. `stages` must not be 0, as it is the divisor.
        const auto corner = [&](int stage, float x) {
            const float up = static_cast<float>(stage) / static_cast<float>(stages), half = Lerp(bottom, top, up);
            return Vec3{x * half, Lerp(-1, height, up), half};
        };
        p.Rod(corner(0, 1), corner(stages, 1), 0.24f);
        for (int stage = 0; stage < stages && p.fine; ++stage) {
            for (float x : {-1.0f, 1.0f}) p.Rod(corner(stage, x), corner(stage + 1, -x), 0.11f);
        }
    }
}

} // namespace

void Chalet(Painter& p, Vec3 size) {
    constexpr std::uint32_t kTimber[] = {0xB87040, 0xC88C50, 0xB04830};
    const Color wood = Color::Hex(p.Pick(kTimber));
    const Plan plan = RectanglePlan({size.x - 2, size.z - 2});
    const float stone = p.Storeys(plan, -0.3f, 1, Facade::Shutters, Color::Hex(0xFFF4E4));
    const float top = p.Storeys(plan, stone, 1, Facade::Cottage, wood);
    p.Paint(wood.Scaled(0.7f));
    p.Box({0, stone + 0.4f, size.z / 2 - 0.4f}, {size.x - 2, 1, 1.4f});
    p.Paint(0x908C88);
    p.Post({2.6f, top, 0}, {1.1f, 4.8f, 1.1f});
    // The roof takes the height left above the storeys, so its ridge ends at size.y whatever they
    // add up to.
    const auto ridge = p.Turned(90);
    p.PitchedRoof(kUp * top, {size.z - 2, size.y - top, size.x}, 0, Color::Hex(0xD8DEE8), wood);
}

// The hall spans x from -16 to 4 and the silos 7 to 15, fixed numbers that kBarnPlan repeats for
// the solids: change them together.
void Barn(Painter& p, Vec3 size) {
    const Color red = Color::Hex(0xC83828);
    const float front = size.z / 2;
    p.Paint(red);
    p.Post({-6, -1, 0}, {20, 8, size.z});
    p.Paint(kWhite);
    for (float side : {-1.0f, 1.0f}) {
        p.Beam({-6 + side * 3.4f, 0, front}, {-6 - side * 3.4f, 6, front}, 0.2f, 0.4f);
        p.Post({-6 + side * 3.4f, 0, front}, {0.4f, 6, 0.24f});
    }
    p.Box({-6, 6, front}, {7.2f, 0.4f, 0.24f});
    {
        const auto ridge = p.Turned(90, {-6, 7, 0});
        p.PitchedRoof({}, {size.z, 7, 20}, 0, Color::Hex(0x586070), red);
    }
    for (float z : {-5.0f, 5.0f}) {
        const auto silo = p.Push(Vec3{11, 0, z});
        p.Paint(0xD0D8E0);
        p.Lathe({{4, -1}, {4, size.y - 3}, {2.8f, size.y - 0.8f}, {0, size.y}}, 10);
    }
}

void Hay(Painter& p, Vec3 /*size*/) {
    p.Paint(0xF0C850);
    p.Cylinder({-0.9f, 0.95f, 0}, {0.9f, 0.95f, 0}, 1.05f, 1.05f, p.fine ? 9 : 5);
}

void Windmill(Painter& p, Vec3 size) {
    const float cap = size.y * 0.56f, reach = size.x / 2;
    p.Paint(0xF8F0DC);
    p.Crag({{5.6f, -1}, {3.6f, cap}}, 8, 0);
    p.Paint(0x984030);
    p.Lathe({{4.2f, cap}, {3.4f, cap + 3}, {0, cap + 5}}, 8);
    p.Cylinder(kUp * 6, kUp * 6.5f, 6.6f, 6.6f, 8);
    // At 26 by 34 m the hub is 20.54 m up and a sail's far corner 13.3 m from it, so the sails
    // pass above the gallery at 6.5 m.
    Rotor(p, {0, cap + 1.5f, 5.2f}, 4, [&] {
        p.Paint(0x684830);
        p.Beam({}, kUp * reach, 0.4f, 0.4f);
        p.Paint(0xFFFCF0);
        p.TwoSided({0, 2.5f, 0}, {0, reach, 0}, {2.8f, reach, 0}, {2.4f, 2.5f, 0});
    });
}

void Turbine(Painter& p, Vec3 size) {
    // A blade that points up ends at size.y: 64 by 102 m gives a reach of 32 and a hub at 70.
    const float reach = size.x / 2, hub = size.y - reach;
    p.Paint(kWhite);
    p.Cylinder(-kUp * 3, kUp * hub, 2.2f, 1.2f, 7, false);
    p.Ellipsoid({0, hub, 0.5f}, {1.8f, 1.8f, 4.6f}, 6, 4);
    Rotor(p, {0, hub, 3.6f}, 3, [&] { p.TwoSided({-0.6f, 0, 0}, {0, reach, 0}, {2.2f, 6, 0}, {0.6f, 0, 0}); });
}

void WaterTower(Painter& p, Vec3 size) {
    const float radius = size.x / 2, base = size.y * 0.6f;
    p.Paint(0x685848);
    Lattice(p, radius * 0.85f, radius * 0.6f, base, 3);
    p.Paint(0xE8E4DC);
    p.Lathe({{0, base - 1}, {radius, base}, {radius, base}, {radius, size.y - 3}}, 12);
    p.Paint(0xD84028);
    p.Lathe({{radius + 0.4f, size.y - 3}, {0, size.y}}, 12);
}

void Pylon(Painter& p, Vec3 size) {
    p.Paint(0x8C949C);
    Lattice(p, 4, 0.4f, size.y, 6);
    for (float up : {0.68f, 0.84f})
        p.Beam({0, size.y * up, -size.z * 0.45f}, {0, size.y * up, size.z * 0.45f}, 0.6f, 0.6f);
}

} // namespace ruvo::art::models
