/*
 * Draws plants, rocks and landforms into a Painter from tubes, cones, lumps and rough turned
 * profiles. The plants and the rock use fewer sides or parts when `p.fine` is off; the butte, the
 * vent and the volcano ignore it. Colour and surface are state of the painter, so they are set
 * before the shapes they belong to, and a turn or push is held in a local for as long as it should
 * last.
 */
#include "art/world/props/Props.h"

// Plants that take a tint are drawn white, on a trunk dark enough to look like wood under any tint.
namespace ruvo::art::models {
namespace {

constexpr std::uint32_t kBark = 0xB06C64;

// The foot goes one unit below the ground, so that a trunk on a slight slope is not left hanging.
void Trunk(Painter& p, float height, float radius, std::uint32_t rgb = kBark) {
    p.Paint(rgb);
    p.Cylinder(-kUp, kUp * height, radius, radius * 0.6f, p.fine ? 5 : 3, false);
}

/// Stacked cones; `snow` gives each a white cap.
void Conifer(Painter& p, Vec3 size, Color needles, bool snow) {
    if (p.fine) Trunk(p, size.y * 0.3f, 0.32f, snow ? 0x5C4030 : kBark);
    const int tiers = p.fine ? 4 : 2;
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = static_cast<float>(tier) / static_cast<float>(tiers);
        // The tiers overlap: in the fine version they run from 0.15 to 0.57, 0.34 to 0.76, 0.53 to
        // 0.95 and 0.72 to 1 of the height. Min cuts the last, which would end at 1.14, and also
        // the upper coarse tier, so both versions are equally tall.
        const float base = size.y * ((p.fine ? 0.15f : 0.05f) + 0.76f * up),
                    top = Min(size.y, base + size.y * (p.fine ? 0.42f : 0.66f));
        const float radius = size.x / 2 * (1 - 0.72f * up);
        // The coarse version has no separate caps, so snow is mixed into the needles instead: none
        // on the lower tier, 0.75 of the way to white on the upper.
        p.Paint(Lerp(needles.Scaled(0.78f + 0.28f * up), kWhite, snow && !p.fine ? up * 1.5f : 0));
        p.Crag({{radius, base}, {0, top}}, p.fine ? 7 : 5, 0.1f);
        if (!snow || !p.fine) continue;
        p.Paint(kWhite);
        p.Crag({{radius * 0.8f, Lerp(base, top, 0.3f)}, {0, top + 0.15f}}, 7, 0.14f);
    }
    p.Translucent();
}

} // namespace

void Tree(Painter& p, Vec3 size) {
    Trunk(p, size.y * 0.5f, 0.32f);
    p.Paint(kWhite);
    // Counted after the trunk, so that the Translucent call below starts from the crown's first
    // vertex.
    const std::size_t leaves = p.VertexCount();
    // From afar the crown is a double cone with about the outline of the round one.
    const Vec3 crown = p.fine      ? Vec3{0.33f, 0.28f, 0.33f}
                       : p.distant ? Vec3{0.52f, 0.4f, 0.52f}
                                   : Vec3{0.47f, 0.37f, 0.47f};
    p.Lump(kUp * (size.y * (p.fine ? 0.72f : 0.63f)), crown * size, p.fine ? 7 : 5, p.fine ? 4 : p.distant ? 2 : 3);
    for (float yaw : {20.0f, 115.0f, 200.0f, 290.0f}) {
        if (!p.fine) break;
        const auto bough = p.Turned(yaw);
        p.Paint(kWhite.Scaled(p.trim.Float(0.85f, 1)));
        p.Lump(Vec3{0, p.trim.Float(0.46f, 0.64f), 0.26f} * size, Vec3{0.24f, 0.19f, 0.24f} * size, 6, 3);
    }
    p.Translucent(leaves);
}

void Pine(Painter& p, Vec3 size) { Conifer(p, size, kWhite, false); }

void SnowPine(Painter& p, Vec3 size) { Conifer(p, size, Color::Hex(0x2F6E54), true); }

void Palm(Painter& p, Vec3 size) {
    const Vec3 crown{0.9f, size.y * 0.86f, 0};
    p.Paint(0xA88860);
    p.Tube({-kUp, {0.2f, crown.y * 0.5f, 0}, crown}, 0.24f, p.fine ? 5 : 3);
    const int fronds = p.fine ? 11 : 6;
    for (int frond = 0; frond < fronds; ++frond) {
        const auto turned = p.Turned(360.0f * static_cast<float>(frond) / static_cast<float>(fronds), crown);
        const float lift = frond % 2 ? 1.7f : 0.7f, reach = size.x * (frond % 2 ? 0.36f : 0.42f);
        // A fine frond is folded along its middle, with a leaf on each side that drops 0.5 from
        // the bend; a coarse one is a single flat quad. Odd fronds rise higher and reach less far
        // than even ones, which gives the crown two layers.
        const Vec3 bend{0, lift, reach * 0.5f}, tip{0, lift * 1.3f - 2.3f, reach}, wing{0.8f, -0.5f, 0};
        p.Paint(frond % 2 ? 0x62B844 : 0x3F9A3C);
        if (!p.fine) p.TwoSided({}, bend - kRight, tip, bend + kRight);
        for (float side : {-1.0f, 1.0f}) {
            if (p.fine) p.TwoSided({}, bend, tip, bend + wing * Vec3{side, 1, 1});
        }
    }
    p.Translucent();
}

void Cypress(Painter& p, Vec3 size) {
    const float radius = size.x / 2;
    p.Paint(kWhite);
    // The coarse tree is one shape from the ground up and ends here, with no trunk. In the fine
    // one the trunk comes after Translucent, so that only foliage has been drawn by then.
    if (!p.fine) return p.Crag({{radius * 0.3f, 0}, {radius, size.y * 0.3f}, {0, size.y}}, 4, 0.1f);
    p.Crag({{0.2f, 0.7f},
            {radius, size.y * 0.24f},
            {radius * 0.9f, size.y * 0.5f},
            {radius * 0.55f, size.y * 0.76f},
            {0, size.y}},
           6, 0.12f);
    p.Translucent();
    Trunk(p, 1.2f, 0.22f);
}

void Bush(Painter& p, Vec3 size) {
    p.Paint(kWhite);
    p.Lump(kUp * (size.y * 0.35f), Vec3{0.42f, 0.62f, 0.42f} * size, p.fine ? 6 : 4, 3);
    if (p.fine) p.Lump(Vec3{0.25f, 0.2f, 0.15f} * size, Vec3{0.28f, 0.45f, 0.28f} * size, 5, 3);
    p.Translucent();
}

void Rock(Painter& p, Vec3 size) {
    p.Paint(kWhite);
    p.Crag({{size.x * 0.4f, -0.5f}, {size.x * 0.33f, size.y * 0.62f}, {0, size.y * 0.9f}}, 5, 0.3f, 0.2f);
    const auto beside = p.Push(Vec3{0.3f, 0, 0.22f} * size);
    if (p.fine) p.Crag({{size.x * 0.2f, -0.5f}, {size.x * 0.15f, size.y * 0.3f}, {0, size.y * 0.42f}}, 5, 0.3f, 0.2f);
}

void Cactus(Painter& p, Vec3 size) {
    const int sides = p.fine ? 6 : 3;
    const auto limb = [&](std::vector<Vec3> path, float radius) {
        p.Tube(path, radius, sides);
        if (p.fine) p.Cylinder(path.back(), path.back() + kUp * radius, radius, 0, sides, false);
    };
    p.Paint(0x4F9A50);
    // The stem stops 0.4 short of size.y and its pointed cap adds 0.42. The arms have fixed
    // heights, up to about 5, whatever the size, and begin on the stem's axis so that their joints
    // are hidden inside it.
    limb({-kUp, kUp * (size.y - 0.4f)}, 0.42f);
    limb({{0, 2, 0}, {1.1f, 2.3f, 0}, {1.3f, 4.3f, 0}}, 0.3f);
    limb({{0, 2.8f, 0}, {-1, 3.1f, 0}, {-1.2f, 4.8f, 0}}, 0.28f);
}

void Butte(Painter& p, Vec3 size) {
    const float radius = size.x / 2, waist = p.random.Float(0.3f, 0.5f), height = size.y * p.random.Float(0.65f, 1.1f);
    p.Paint(0xD48C50);
    p.Crag({{radius * 0.9f, -3}, {radius * waist, height * 0.34f}}, 9, 0.1f);
    for (int layer = 0; layer < 3; ++layer) {
        constexpr std::uint32_t kLayers[] = {0xB8502C, 0xD0703C, 0xA84428};
        // Layers start at 0.26, 0.5 and 0.74 of the height and are 0.27 thick at the middle, so
        // each runs into the next and the last ends at 1.01. The skirt's upper rim, at 0.34, is
        // hidden inside the first.
        const float base = height * (0.26f + 0.24f * static_cast<float>(layer)),
                    width = radius * waist * (1.1f - 0.09f * static_cast<float>(layer));
        p.Paint(kLayers[layer]);
        p.Crag({{width, base}, {width * 0.92f, base + height * 0.25f}, {0, base + height * 0.27f}}, 7, 0.16f, 0.1f);
    }
}

void Vent(Painter& p, Vec3 size) {
    p.Paint(0x38323C);
    p.Crag({{size.x * 0.45f, -0.5f}, {size.x * 0.2f, size.y * 0.6f}}, 7, 0.15f);
    p.Use(Surface::Bright, Color::Hex(0xFF6A14));
    // Rises through the open mouth: at 0.6 of the height it has narrowed to about 0.17 of size.x,
    // within the mouth's 0.2.
    p.Crag({{size.x * 0.27f, size.y * 0.45f}, {0, size.y * 0.85f}}, 6, 0.3f);
}

void Volcano(Painter& p, Vec3 size) {
    const auto unit = p.Push({}, {}, {size.x / 2, size.y, size.z / 2});
    const std::vector<Vec2> slope{{1, -0.01f},    {0.72f, 0.14f}, {0.5f, 0.34f},
                                  {0.33f, 0.58f}, {0.22f, 0.8f},  {0.16f, 0.95f}};
    p.Paint(0x655460);
    p.Crag(slope, 16, 0.05f, 0.25f);
    p.Use(Surface::Bright, Color::Hex(0xFF7A18));
    p.Crag({{0.185f, 0.91f}, {0.15f, 0.97f}, {0, 0.98f}}, 12, 0.12f);
    for (int flow = 0; flow < 9; ++flow) {
        const auto turned = p.Turned(40.0f * static_cast<float>(flow) + p.random.Float(0, 25));
        Vec3 from{0, 0.95f, 0.17f};
        // A stream runs down from the rim through the slope's points by index, so the loop relies
        // on their order and number. When `last` is 3 it has two lengths, when it is 1 it has
        // four. The points are raised by 0.03 and pushed out by 2% to lie over the rock, and the
        // ribbon narrows as it descends.
        for (int ring = 4, last = p.random.Int(1, 3); ring >= last; --ring) {
            const Vec3 to{p.random.Float(-0.04f, 0.04f), slope[ring].y + 0.03f, slope[ring].x * 1.02f};
            p.color = Lerp(Color::Hex(0xD82808), Color::Hex(0xFF8C20), to.y);
            p.Quad(to + kRight * (0.014f * to.y), from + kRight * (0.014f * from.y), from - kRight * (0.014f * from.y),
                   to - kRight * (0.014f * to.y));
            from = to;
        }
    }
    for (int puff = 0; puff < 5; ++puff) {
        const auto up = static_cast<float>(puff);
        p.Paint(Lerp(Color::Hex(0x6A6068), Color::Hex(0xC8C4C8), up / 4));
        // The sideways drift grows with the square of `up`, from 0 to 0.19, so the plume bends
        // over as it climbs.
        p.Lump({0.012f * up * up, 1.02f + 0.055f * up, 0}, Vec3{1, 0.8f, 1} * (0.06f + 0.018f * up), 7, 4);
    }
}

} // namespace ruvo::art::models
