/*
 * Draws landmarks such as a television tower, a cathedral and a balloon out of storeys, lathed
 * profiles and beams. Some scale the painter, to enlarge the storeys or to work in units of a
 * radius, and plans are then divided by the same factor. What stands on storeys starts from the
 * height that Storeys returns. The feet of the tower, the cathedral and the wheel have matching
 * solids in the catalogue, which must move with them.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kRainbow[] = {0xF03838, 0xFF9820, 0xFFD828, 0x38C060, 0x2890F0, 0xA050E0};

void Steeple(Painter& p, Vec3 base, float width, int storeys, Color stone) {
    const auto at = p.Push(base);
    float top = 0;
    for (int stage = 0; stage < storeys; ++stage) {
        // These storeys are 1.6 times as wide and 2.4 times as high as plain ones, so the plan is
        // divided by 1.6 and the height returned is multiplied by 2.4 before it is added to `top`.
        const auto tall = p.Push(kUp * top, {}, {1.6f, 2.4f, 1.6f});
        top += 2.4f * p.Storeys(RectanglePlan({width / 1.6f, width / 1.6f}), 0.01f, 1,
                                stage % 2 ? Facade::Piers : Facade::Arcade, stone);
    }
    p.Paint(stone);
    p.Post(kUp * top, {width, width * 0.9f, width});
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto face = p.Turned(yaw);
        p.Sign(RoadSignPicture(RoadPicture::Clock), {0, top + width * 0.45f, width / 2 + 0.2f},
               Vec2{1, 1} * (width * 0.68f));
    }
    top += width * 0.9f;
    p.Paint(stone);
    p.Extrude(RectanglePlan({width + 1.6f, width + 1.6f}), top, top + 1.2f, true);
    p.Paint(0x48A890);
    p.Crag({{width * 0.6f, top + 1}, {width * 0.3f, top + width * 0.7f}, {0, top + width * 2.2f}}, 8, 0, 0.1f);
}

} // namespace

void TvTower(Painter& p, Vec3 size) {
    const float deck = size.y * 0.62f;
    p.Paint(0xF0F0EC);
    p.Lathe({{size.x * 0.3f, 0}, {8, 22}, {5.5f, 70}, {4, deck}, {3, deck + 50}}, 12);
    for (float yaw : {0.0f, 120.0f, 240.0f}) {
        const auto turned = p.Turned(yaw);
        p.Beam({0, -1, size.x * 0.46f}, {0, 62, 4}, 2.4f, 4);
    }
    p.Lathe({{4, deck - 16}, {20, deck}}, 16);
    const float top = p.Storeys(RoundPlan({40, 40}, 16), deck, 3, Facade::Glass, Color::Hex(0x78B8F0));
    p.Glow(0xFF58A8);
    p.Lathe({{20, deck - 1.2f}, {21.5f, deck}, {20, deck + 1.2f}}, 16);
    p.Glow(0x70D8FF);
    p.Lathe({{20, top - 1}, {21.5f, top}, {3.5f, top + 9}}, 16);
    p.Lathe({{3, deck + 38}, {8, deck + 42}, {3, deck + 46}}, 10);
    for (int band = 0; band < 6; ++band) {
        // Six bands share what is left up to size.y: at 290 m the deck is at 179.8 and a band is
        // 10.03 m high. Each starts at the radius where the last ended, from 2 m down to 0.44 m at
        // the tip.
        const float step = (size.y - deck - 50) / 6, base = deck + 50 + step * static_cast<float>(band);
        band % 2 ? p.Glow(0xE83020) : p.Paint(kWhite);
        p.Cylinder(kUp * base, kUp * (base + step), 2 - 0.26f * static_cast<float>(band),
                   1.74f - 0.26f * static_cast<float>(band), 6, false);
    }
}

void Cathedral(Painter& p, Vec3 size) {
    const Color stone = Color::Hex(0xF0DCB4), copper = Color::Hex(0x48A890);
    constexpr float kScale = 2.2f; // its windows are this much larger than a house's
    // The nave is turned to run along z and the transept lies along x; both are 22 m wide and they
    // cross at z = -12, where the dome stands.
    for (auto [yaw, length] : {std::pair{90.0f, size.z - 8}, std::pair{0.0f, size.x}}) {
        const auto arm = p.Push({0, 0, yaw == 0 ? -12.0f : -4.0f}, Quat::FromEuler(0, yaw, 0), kOne * kScale);
        const Vec2 floor = Vec2{length, 22} / kScale;
        const float top = p.Storeys(RectanglePlan(floor), 0, 2, Facade::Arcade, stone);
        p.PitchedRoof(kUp * top, {floor.x, 4.4f, floor.y}, 0, copper, stone);
    }
    Steeple(p, {0, 0, size.z / 2 - 7}, 13, 4, stone);
    const auto crossing = p.Push(Vec3{0, 24, -12});
    const float drum = p.Storeys(RoundPlan({19, 19}, 12), 0.01f, 3, Facade::Piers, stone);
    p.Paint(0xF0C040);
    p.Lathe(
        {{10, drum}, {9.6f, drum + 4}, {7.4f, drum + 8.5f}, {3.6f, drum + 11.5f}, {1, drum + 12.5f}, {0, drum + 19}},
        12);
}

void FerrisWheel(Painter& p, Vec3 size) {
    constexpr int kCabins = 18;
    const float radius = size.x / 2 - 2;
    const Vec3 hub{0, radius + 7, 0};
    // Spoke 0 is at the top, and spoke 18 falls on it again, so the rim closes when the last piece
    // asks for `spoke + 1`.
    const auto rim = [&](int spoke, float z, float reach = 1) {
        const float angle = 2 * kPi * static_cast<float>(spoke) / kCabins;
        return hub + Vec3{std::sin(angle) * radius * reach, std::cos(angle) * radius * reach, z};
    };
    for (float side : {-1.0f, 1.0f}) {
        p.Paint(0xF4F4F4);
        for (float x : {-16.0f, 16.0f}) p.Beam({x, -1, side * 8}, hub + kForward * (side * 3), 1.3f, 1.3f);
        for (int spoke = 0; spoke < kCabins; ++spoke) {
            p.Glow(0xB8D8FF);
            p.Rod(hub + kForward * (side * 3), rim(spoke, side * 1.8f), 0.22f);
            p.Glow(0xFF68B0);
            p.Rod(rim(spoke, side * 1.8f), rim(spoke + 1, side * 1.8f), 0.45f);
            if (side > 0) p.Rod(rim(spoke, 2.2f, 0.6f), rim(spoke + 1, 2.2f, 0.6f), 0.3f);
        }
    }
    p.Cylinder(hub - kForward * 3.5f, hub + kForward * 3.5f, 2.2f, 2.2f, 8);
    for (int spoke = 0; spoke < kCabins; ++spoke) {
        // Moved but not turned, so each cabin hangs upright. At 76 m wide the lowest hangs from 7
        // m and its floor is 2.8 m above the ground, clear of the 1.6 m footing.
        const auto at = p.Push(rim(spoke, 0));
        p.Glow(kRainbow[spoke % std::size(kRainbow)]);
        p.Lathe({{0, -4.2f}, {1.9f, -3.6f}, {2.1f, -1.4f}, {0, 0}}, 6);
    }
    p.Paint(0xE04848);
    p.Post({}, {22, 1.6f, 10});
}

void Lighthouse(Painter& p, Vec3 size) {
    constexpr int kBands = 5;
    const float gallery = size.y * 0.78f;
    p.Paint(0x98948C);
    p.Crag({{size.x * 0.7f, -3}, {size.x * 0.5f, 1.5f}, {0, 1.6f}}, 8, 0.1f);
    for (int band = 0; band < kBands; ++band) {
        // Each band starts at the height and radius where the last ended; at 40 m a band is 6.24 m
        // high. An odd number of bands makes both ends white.
        const float low = static_cast<float>(band) / kBands, high = low + 1.0f / kBands;
        p.Paint(band % 2 ? 0xE03028 : 0xFFFFFF);
        p.Lathe({{Lerp(4.2f, 2.6f, low), gallery * low}, {Lerp(4.2f, 2.6f, high), gallery * high}}, 12);
    }
    p.Paint(0x303840);
    p.Cylinder(kUp * gallery, kUp * (gallery + 1.2f), 3.8f, 3.8f, 12);
    p.Glow(0xFFE8A0);
    p.Lathe({{2, gallery + 1}, {2, gallery + 5}}, 8);
    p.Paint(0xE03028);
    p.Cylinder(kUp * (gallery + 5), kUp * size.y, 2.9f, 0, 8);
}

void Balloon(Painter& p, Vec3 size) {
    constexpr int kGores = 12;
    // From here a unit is half the width, 12 m for a balloon of 24 m, and the origin is the
    // basket.
    const auto at = p.Push(kUp * (size.y * p.random.Float(0.5f, 0.8f)), {}, kOne * (size.x / 2));
    const std::uint32_t first = p.Pick(kRainbow), second = p.random.Chance(0.5f) ? 0xFFFFFF : 0xFFD828;
    constexpr Vec2 kProfile[] = {{0.16f, 0.4f}, {0.66f, 1.05f}, {0.98f, 1.65f},
                                 {0.95f, 2.2f}, {0.58f, 2.65f}, {0.01f, 2.8f}};
    for (int gore = 0; gore < kGores; ++gore) {
        const auto turned = p.Turned(360.0f * static_cast<float>(gore) / kGores);
        std::vector<std::vector<Vec3>> rows;
        for (Vec2 point : kProfile) {
            // Half the width of one of 12 flat sides at that radius, so neighbours meet edge to
            // edge: 0.98 gives 0.263.
            const float half = point.x * std::tan(kPi / kGores);
            rows.push_back({{-half, point.y, -point.x}, {half, point.y, -point.x}});
        }
        // kGores must be even, or two gores painted alike would meet where the round closes.
        p.Paint(gore % 2 ? first : second);
        p.Loft(rows);
    }
    p.Paint(0x8C6030);
    p.Box({}, {0.2f, 0.16f, 0.2f});
    for (float x : {-0.1f, 0.1f}) p.Rod({x, 0, 0}, {x * 1.5f, 0.42f, 0}, 0.01f);
}

} // namespace ruvo::art::models
