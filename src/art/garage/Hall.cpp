/*
 * Builds the two meshes of the hall, its floor and its shell, each in one MeshBuilder. The floor
 * is a nest of coloured rings. The shell is one bay modelled eight times: Shell pushes the bay's
 * frame, and the Add functions then work in bay coordinates. The builder's colour, finish and
 * transform stay as the last step left them, so the Add functions set their colours as they go.
 */
#include "art/garage/Hall.h"

#include "art/MeshBuilder.h"
#include "engine/core/Random.h"

namespace ruvo::art::garage {
namespace {

constexpr Color kLampLight = Color::Hex(0xEEF4FF);
constexpr Color kSteelwork = Color::Hex(0x10131A);
constexpr float kHalfBay = kBayWidth / 2;
// Shell tests these two entries by index, so a third window needs that test widened as well.
constexpr int kWindowBays[] = {4, 6};

/// A level ring, or a part of one.
void Ring(MeshBuilder& b, float inner, float outer, int sides = 64, float from = 0, float to = 360) {
    // Corner number side, counted from 0 up to and including sides. With sides = 1 a ring is a
    // single quad between the two angles, which is how Floor draws its joints.
    const auto at = [&](float radius, int side) {
        return Quat::FromEuler(0, Lerp(from, to, float(side) / sides), 0) * kForward * radius;
    };
    for (int side = 0; side < sides; ++side)
        b.Quad(at(inner, side), at(outer, side), at(outer, side + 1), at(inner, side + 1));
}

/// A rectangle that faces the hall.
void Panel(MeshBuilder& b, Vec2 low, Vec2 high, float z) {
    b.Quad({high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}, {low.x, low.y, z});
}

template <class Shade>
void ShadedPanel(MeshBuilder& b, Vec2 low, Vec2 high, float z, int columns, int rows, Shade shade) {
    // There is one more row and column of points than of cells. Columns run from high x to low x,
    // as Panel's corners do, so that both face the same way. Both counts must be at least 1, since
    // they divide.
    std::vector<std::vector<Vec3>> grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            grid[row].push_back(
                {Lerp(high.x, low.x, float(column) / columns), Lerp(low.y, high.y, float(row) / rows), z});
        }
    }
    // Counted before the loft, so that only the new vertices are recoloured. The shade is taken
    // once a vertex and blended between them, so the grid sets how fine a detail can show.
    const size_t first = b.VertexCount();
    b.Loft(grid);
    // The builder has already placed the vertices, so the shade is worked out from where they were.
    const Mat4 back = b.transform.AffineInverse();
    for (Vertex& vertex : b.VerticesFrom(first)) vertex.color = shade(back.TransformPoint(vertex.position));
}

/// Slate panels, washed by three lamps from above and by the neon on the columns.
Color WallShade(Vec3 at) {
    constexpr float kLampHeight = 5.1f, kLampSpacing = 3.2f;
    // The remainder folds x to its nearest lamp: x = 4 lies 0.8 from the lamp at 3.2. Above the
    // lamps the drop is held at 0.05.
    const float below = Max(0.05f, kLampHeight - at.y), aside = std::remainder(at.x, kLampSpacing);
    // The light widens and weakens on its way down. At 2 below a lamp it reaches 0.5 + 1.1 = 1.6
    // to each side, half the spacing, so neighbouring pools just meet there, and its strength is
    // divided by 1.52.
    const float cone =
        SmoothStep(0.5f + 0.55f * below, 0, std::abs(aside)) * SmoothStep(0, 0.5f, below) / (1 + 0.13f * below * below);
    const Color dark = Lerp(Color::Hex(0x27324A), Color::Hex(0x131826), at.y / kHallHeight);
    return Lerp(Lerp(dark, Color::Hex(0x8FA3C6), cone * 0.85f), Color::Hex(0x2A86C8),
                0.55f * SmoothStep(kHalfBay - 1.7f, kHalfBay, std::abs(at.x)));
}

void AddWall(MeshBuilder& b) {
    ShadedPanel(b, {-kHalfBay, 0}, {kHalfBay, kHallHeight}, 0, 26, 10, WallShade);
    b.color = kSteelwork;
    // The strips lie 0.01 in front of the wall and the skirting 0.02, so no two of them share a
    // plane and flicker.
    for (const float x : {-1.6f, 1.6f}) Panel(b, {x - 0.015f, 0}, {x + 0.015f, kHallHeight}, 0.01f);
    for (const float y : {2.6f, 5.2f}) Panel(b, {-kHalfBay, y - 0.015f}, {kHalfBay, y + 0.015f}, 0.01f);
    Panel(b, {-kHalfBay, 0}, {kHalfBay, 0.22f}, 0.02f);
    // These places and the height of 5.1 must agree with the lamp constants in WallShade, or the
    // painted light leaves its lamps.
    for (const float x : {-3.2f, 0.0f, 3.2f}) {
        b.color = kSteelwork;
        b.Box({x, 5.16f, 0.12f}, {0.5f, 0.1f, 0.24f});
        b.color = kLampLight;
        b.Box({x, 5.1f, 0.13f}, {0.44f, 0.04f, 0.2f});
    }
}

/// A wall of glass, with the city at dusk behind it.
void AddWindow(MeshBuilder& b, int seed) {
    constexpr Vec2 kLow{-4.4f, 0.7f}, kHigh{4.4f, 4.7f};
    // One column is enough, because the sky changes with height alone.
    ShadedPanel(b, kLow, kHigh, 0.02f, 1, 6, [](Vec3 at) {
        const Color glow = Lerp(Color::Hex(0xFFB066), Color::Hex(0xD8558C), InverseLerp(1.4f, 2.8f, at.y));
        return Lerp(glow, Color::Hex(0x33308A), InverseLerp(2.6f, 4.7f, at.y));
    });
    // The seed gives a bay the same city at each build. The draws sit in braces, which C++
    // evaluates from left to right, so their order is fixed too.
    RandomStream random(seed);
    // Far houses come first at z = 0.03 with lights at 0.04, then near ones at 0.05 and 0.06, all
    // in front of the sky at 0.02.
    for (const bool near : {false, true}) {
        for (float x = kLow.x; x < kHigh.x;) {
            const Vec2 corner{Min(kHigh.x, x + random.Float(0.35f, 0.8f)),
                              near ? random.Float(1.1f, 2.5f) : random.Float(1.8f, 3.5f)};
            b.color = Color::Hex(near ? 0x1C1C40 : 0x54407E);
            Panel(b, {x, kLow.y}, corner, near ? 0.05f : 0.03f);
            b.color = Color::Hex(near ? 0xFFDC96 : 0xC99AB0);
            for (int light = 0; light < 9 && corner.x - x > 0.3f; ++light) {
                // Lights sit on a grid inside the house. One 0.5 wide allows steps up to int(0.35
                // / 0.11) = 3, so the last light ends 0.44 from its left edge. Two lights may fall
                // on the same spot.
                const Vec2 at{x + 0.06f + 0.11f * random.Int(0, int((corner.x - x - 0.15f) / 0.11f)),
                              corner.y - 0.16f * random.Int(1, int((corner.y - kLow.y) / 0.16f))};
                Panel(b, at, at + Vec2{0.05f, 0.06f}, near ? 0.06f : 0.04f);
            }
            x = corner.x;
        }
    }
    b.color = kSteelwork;
    for (int post = 0; post <= 4; ++post)
        b.Box({Lerp(kLow.x, kHigh.x, post / 4.0f), 2.7f, 0.08f}, {0.09f, 4.1f, 0.12f});
    for (const float y : {kLow.y, 3.7f, kHigh.y}) b.Box({0, y, 0.08f}, {8.9f, 0.09f, 0.12f});
}

void AddColumn(MeshBuilder& b) {
    // A bay builds the column at its +x corner only; the next bay supplies the other. Half of the
    // 45 degrees between two bays turns it towards the hall's middle.
    const auto corner = b.Push({kHalfBay - 0.08f, 0, 0.2f}, Quat::FromEuler(0, -22.5f, 0));
    b.color = kSteelwork;
    b.Box({0, kHallHeight / 2, 0}, {0.62f, kHallHeight, 0.3f});
    b.color = Color::Hex(0x8FE4FF);
    for (const float x : {-0.17f, 0.17f}) Panel(b, {x - 0.025f, 0.3f}, {x + 0.025f, 5.6f}, 0.16f);
}

/// This bay's slice of the ceiling, with a girder and its side of each ring of light.
void AddCeiling(MeshBuilder& b) {
    b.color = Color::Hex(0x10141F);
    b.Triangle({-kHalfBay, kHallHeight, 0}, {kHalfBay, kHallHeight, 0}, {0, kHallHeight, kWallDistance});
    b.color = Color::Hex(0x1E2535);
    b.Beam({kHalfBay, kHallHeight - 0.2f, 0}, {0, kHallHeight - 0.2f, kWallDistance}, 0.25f, 0.4f);
    b.color = kLampLight;
    for (const float share : {0.2f, 0.42f, 0.7f}) {
        // At a given share of the way out from the middle, the slice is that same share of the
        // bay's width. A share of 0.2 puts a bar 2.07 long 2.5 from the middle, and its ends meet
        // those of the neighbouring bays.
        b.Box({0, kHallHeight - 0.45f, kWallDistance * (1 - share)}, {kBayWidth * share, 0.06f, 0.16f});
    }
    b.color = kNeon;
    b.Box({0, 5.75f, 0.05f}, {kBayWidth, 0.05f, 0.05f});
}

} // namespace

Mesh Floor() {
    struct Band {
        float outer;
        std::uint32_t color;
        float glow = 0;
    };
    // Outer radii must rise, since each band starts where the last one ended. The last reaches 14,
    // past the hall's corners at about 13.5.
    constexpr Band kBands[] = {{2.2f, 0x5A6170}, {2.22f, 0x30343E},    {3.05f, 0x505766},
                               {3.2f, 0x15181E}, {3.26f, 0xC8FF2E, 1}, {3.42f, 0x15181E},
                               {8.6f, 0x343A48}, {8.7f, 0xA9B2C2},     {14, 0x2A2F3B}};
    MeshBuilder b;
    float inner = 0;
    for (const auto& [outer, color, glow] : kBands) {
        b.color = Color::Hex(color);
        b.finish = Finish::Of(outer < 3.1f ? 0.75f : 1, 0, glow);
        Ring(b, inner, outer);
        inner = outer;
    }
    b.color = Color::Hex(0x20242D);
    // Lifts the joints just off the bands, which lie at height 0. They keep the finish of the last
    // band.
    b.transform = Mat4::Compose(kUp * 0.003f);
    for (int joint = 0; joint < 16; ++joint) Ring(b, 3.42f, 8.6f, 1, joint * 22.5f - 0.1f, joint * 22.5f + 0.1f);
    Ring(b, 5.9f, 5.92f);
    return b.Build();
}

Mesh Shell() {
    MeshBuilder b;
    for (int bay = 0; bay < kBayCount; ++bay) {
        const auto inBay = b.Push(InBay(bay, {}), BayRotation(bay));
        AddWall(b);
        AddColumn(b);
        AddCeiling(b);
        if (bay == kWindowBays[0] || bay == kWindowBays[1]) AddWindow(b, bay);
    }
    return b.Build();
}

} // namespace ruvo::art::garage
