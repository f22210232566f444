/*
 * Draws street furniture, from lamps and benches to hoardings, bunting and a jump ramp, around an
 * origin on the ground. Where `fine` is false many props become simpler, and some draw nothing at
 * all. Places such as kStreetLampBulb, kSignalHeads and kHoardingFace are shared constants, and
 * the shapes are built round them. Translucent takes a vertex count noted beforehand and applies
 * to what was drawn since.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/Props.h"

namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kSteel = 0x6C7684, kIron = 0x2A3038, kLampGlass = 0xFFE6B4;

constexpr std::uint32_t kFestive[] = {0xF03838, 0xFFD028, 0x2890F0, 0x38C060, 0xFF80B8};

} // namespace

void StreetLamp(Painter& p, Vec3 /*size*/) {
    const Vec3 head = kStreetLampBulb + kUp * 0.15f;
    p.Paint(kSteel);
    if (!p.fine) return p.Tube({{}, kUp * 8.6f, head}, 0.13f, 3);
    p.Cylinder({}, kUp * 1.2f, 0.2f, 0.17f, 5, false);
    p.Tube({kUp, kUp * 8, {0, 9, 0.8f}, head}, 0.1f, 4);
    p.Box(head, {0.5f, 0.14f, 1.3f});
    p.Glow(kLampGlass);
    p.Box(kStreetLampBulb, {0.4f, 0.16f, 1});
}

void Lantern(Painter& p, Vec3 /*size*/) {
    const float bulb = kLanternBulb.y;
    p.Paint(kIron);
    if (!p.fine) return p.Rod({}, kLanternBulb, 0.12f);
    p.Lathe({{0.24f, 0}, {0.16f, 1}, {0.08f, 1.3f}, {0.06f, bulb - 0.4f}}, 5);
    p.Lathe({{0.46f, bulb + 0.3f}, {0, bulb + 0.8f}}, 5);
    p.Glow(kLampGlass);
    // The glass fills the gap between the stem, which ends at bulb - 0.4, and the cap, which
    // starts at bulb + 0.3; a change to one must follow in the others.
    p.Lathe({{0.16f, bulb - 0.4f}, {0.36f, bulb + 0.3f}}, 5);
}

void Bench(Painter& p, Vec3 /*size*/) {
    p.Paint(0xB8783C);
    p.Box({0, 0.48f, 0}, {2, 0.08f, 0.55f});
    p.Box({0, 0.8f, -0.3f}, {2, 0.36f, 0.06f});
    p.Paint(kIron);
    for (float x : {-0.85f, 0.85f}) p.Post({x, 0, -0.05f}, {0.08f, 0.46f, 0.55f});
}

void Parasol(Painter& p, Vec3 size) {
    p.Paint(kWhite);
    p.Rod({}, kUp * 2.6f, 0.05f);
    // The first point closes the canopy from below, at almost the height of its rim.
    p.Crag({{0, 2.35f}, {size.x * 0.45f, 2.3f}, {0, size.y}}, 8, 0);
    if (p.fine) p.Cylinder(kUp * 0.75f, kUp * 0.8f, 0.6f, 0.6f, 6);
}

void BusStop(Painter& p, Vec3 size) {
    if (!p.fine) return;
    p.Paint(0xE03828);
    constexpr float kRoof = 0.16f; // metres thick, within the shelter's solid
    p.Box(kUp * (size.y - kRoof / 2), {size.x, kRoof, size.z});
    p.Paint(kIron);
    for (float x : {-2.3f, 0.0f}) p.Post({x, 0, -0.7f}, {0.1f, size.y, 0.1f});
    p.Post({2.3f, 0, 0}, {0.16f, size.y, size.z - 0.2f});
    p.Paint(0x9CC4D4);
    p.Box({0, 1.4f, -0.7f}, {4.6f, 1.9f, 0.04f});
    Bench(p, {});
    // Taken from p.trim, not p.random: this line runs only when `fine` is set, and a draw from
    // p.random here would make its later values depend on the level of detail.
    p.Sign(PosterPicture(p.trim.Index(kPosterCount)), {0.4f, 1.7f, -0.66f}, {2.6f, 1.3f});
    for (float yaw : {90.0f, 270.0f}) {
        const auto side = p.Turned(yaw, {2.3f, 0, 0});
        // The sign is 0.1 m out from the middle of a panel 0.16 m thick, so it stands 0.02 m clear
        // of its face.
        p.Sign(RoadSignPicture(RoadPicture::Bus), {0, 1.9f, 0.1f}, {1.1f, 1.1f});
    }
}

void RoadSign(Painter& p, Vec3 size) {
    if (!p.fine) return;
    constexpr RoadPicture kPictures[] = {RoadPicture::Speed, RoadPicture::Parking, RoadPicture::Crossing,
                                         RoadPicture::Priority};
    p.Paint(0x98A0A8);
    p.Rod({0, 0, -0.08f}, {0, size.y, -0.08f}, 0.06f);
    p.Box({0, size.y - 0.5f, 0}, {size.x, size.x, 0.04f});
    p.Sign(RoadSignPicture(p.Pick(kPictures)), {0, size.y - 0.5f, 0.04f}, {size.x, size.x});
}

void SignalPost(Painter& p, Vec3 /*size*/) {
    p.Paint(kSteel);
    p.Tube({{}, kUp * 6.2f, {0.9f, 7.1f, 0}, {6.2f, 7.1f, 0}}, 0.13f, p.fine ? 5 : 3);
    for (Vec3 head : kSignalHeads) {
        p.Paint(0x16181C);
        p.Box(head - kForward * 0.16f, {0.66f, 3.3f * kSignalLampGap, 0.3f});
        if (!p.fine) continue;
        p.Paint(0xF0C020);
        p.Box(head - kForward * 0.16f, {0.92f, 3.8f * kSignalLampGap, 0.04f});
    }
}

void Hoarding(Painter& p, Vec3 /*size*/) {
    p.Paint(kSteel);
    p.Cylinder(-kUp * 3, kUp * 7, 0.5f, 0.5f, 6, false);
    p.Paint(kIron);
    p.Box(kUp * kHoardingFace.y, {kHoardingSize.x + 0.7f, kHoardingSize.y + 0.7f, 0.5f});
    p.Box({0, kHoardingFace.y - kHoardingSize.y / 2 - 0.5f, 0.4f}, {kHoardingSize.x, 0.15f, 1.4f});
    // The changing faces are on the front.
    const auto back = p.Turned(180);
    p.Sign(PosterPicture(p.random.Index(kPosterCount)), kHoardingFace, kHoardingSize);
}

void Advert(Painter& p, Vec3 size) {
    // Angled, so that those who pass see one of its sides.
    const auto angled = p.Turned(p.random.Chance(0.5f) ? 55 : -55);
    // Hoarding's own half turn ends when it returns, so its poster is on the back and the one
    // drawn next is on the front, both under the same angle.
    Hoarding(p, size);
    p.Sign(PosterPicture(p.random.Index(kPosterCount)), kHoardingFace, kHoardingSize);
}

/// A string of pennants and bulbs that sags from one end to the other.
void Bunting(Painter& p, Vec3 size) {
    constexpr int kPennants = 18;
    // x runs from -1 to 1 and the sag is greatest where it is 0: with a height of 9 m, pennant 9
    // hangs from 7.3 m and its tip is near 6.1 m.
    const auto along = [size](float pennant) {
        const float x = 2 * pennant / kPennants - 1;
        return Vec3{x * size.x / 2, size.y - 1.7f * (1 - x * x), 0};
    };
    for (int i = 0; i < kPennants && p.fine; ++i) {
        const Vec3 left = along(static_cast<float>(i)), right = along(static_cast<float>(i) + 0.8f);
        const Vec3 tip = (left + right) / 2 - kUp * 1.2f;
        const std::size_t first = p.VertexCount();
        p.Glow(kFestive[i % std::size(kFestive)]);
        p.finish.glow = ToByte(0.35f);
        p.Triangle(left, right, tip);
        // The same triangle the other way round, so that it shows from behind too.
        p.Triangle(right, left, tip);
        p.Translucent(first);
    }
}

void Flag(Painter& p, Vec3 size) {
    p.Paint(0x707070);
    p.Rod(-kUp, kUp * size.y, 0.07f);
    const std::size_t cloth = p.VertexCount();
    p.Paint(kWhite);
    p.TwoSided({0, size.y * 0.42f, 0}, kUp * size.y, {1.5f, size.y * 0.94f, 0.3f}, {1.2f, size.y * 0.48f, 0.2f});
    p.Translucent(cloth);
}

void Planter(Painter& p, Vec3 size) {
    p.Paint(0xD8C8B0);
    p.Post({}, size * Vec3{0.95f, 0.45f, 0.85f});
    // Counted after the box, so that only the flowers are marked translucent.
    const std::size_t plants = p.VertexCount();
    for (int i = 0; i < 3; ++i) {
        constexpr std::uint32_t kBlooms[] = {0xF85080, 0x58B040, 0xFFC830};
        p.Paint(kBlooms[i]);
        p.Lump({0.85f * static_cast<float>(i - 1), 0.75f, 0}, {0.62f, 0.5f, 0.55f}, 5, 3);
    }
    p.Translucent(plants);
}

void Kiosk(Painter& p, Vec3 size) {
    if (!p.fine) return;
    const Color paint = Color::Hex(p.Pick(kFestive));
    // What follows is drawn at 0.58 of its size, so the plan is first divided by that: 4 m becomes
    // 6.9 m and comes out as 4 m again, with a storey only 0.58 as high.
    const auto small = p.Push({}, {}, kOne * 0.58f);
    const Vec3 inner = size / 0.58f;
    const float top = p.Storeys(RectanglePlan({inner.x - 1, inner.z - 1}), 0, 1, Facade::Shop, kWhite);
    p.PitchedRoof(kUp * top, {inner.x, 1.5f, inner.z}, 2, paint, kWhite);
}

void Fountain(Painter& p, Vec3 size) {
    // Radii and heights below are in halves of the size: at 14 by 6 m the basin is 7 m in radius
    // and the tip of the spout, at 2, is 6 m up.
    const auto unit = p.Push({}, {}, size / 2);
    p.Paint(0xE0D8C4);
    p.Lathe({{1, 0}, {1, 0.3f}, {1, 0.3f}, {0.92f, 0.3f}, {0.92f, 0.3f}, {0.92f, 0.1f}}, 14);
    p.Lathe({{0.16f, 0},
             {0.08f, 0.7f},
             {0.46f, 0.95f},
             {0.46f, 0.95f},
             {0.06f, 0.95f},
             {0.05f, 1.35f},
             {0.22f, 1.5f},
             {0, 1.5f}},
            10);
    p.Paint(0x48B4DC);
    // The basin has no floor; the water hides that, just above the foot of the inner wall.
    p.Disc(kUp * 0.22f, kUp, 0.92f, 14);
    p.Glow(0xC8ECFF);
    p.Lathe({{0.015f, 1.5f}, {0.07f, 1.9f}, {0, 2}}, 5);
    for (int jet = 0; jet < 8 && p.fine; ++jet) {
        const auto turned = p.Turned(45.0f * static_cast<float>(jet));
        p.Tube({{0, 0.95f, 0.42f}, {0, 0.85f, 0.56f}, {0, 0.22f, 0.68f}}, 0.014f, 3);
    }
}

/// Climbs towards +z.
void Ramp(Painter& p, Vec3 size) {
    constexpr int kStripes = 8;
    const float half = size.x / 2;
    // Stripe 0 is the low edge at z = -size.z / 2 and stripe 8 the high one at +size.z / 2. At 2.8
    // by 16 m each stripe covers 2 m and climbs 0.35 m; the 0.02 keeps the low edge off the
    // ground.
    const auto at = [&](int stripe, float x) {
        const float up = static_cast<float>(stripe) / kStripes;
        return Vec3{x, 0.02f + size.y * up, size.z * (up - 0.5f)};
    };
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        p.Paint(stripe % 2 ? 0x22242A : 0xFFC400);
        p.Quad(at(stripe, -half), at(stripe + 1, -half), at(stripe + 1, half), at(stripe, half));
    }
    p.Paint(0xE04828);
    const Vec3 left = at(kStripes, -half), right = at(kStripes, half);
    p.Triangle(Flat(left), left, at(0, -half));
    p.Triangle(at(0, half), right, Flat(right));
    p.Quad(Flat(right), right, left, Flat(left));
    p.Sign(SponsorPicture(0), {0, size.y / 2, size.z / 2 + 0.05f}, {8, 2});
}

} // namespace ruvo::art::models
