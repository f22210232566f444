/*
 * Makes the meshes and materials that mark and furnish missions. Each mesh function hands Built a
 * recipe, which is kept and run on a fresh MeshBuilder when the mesh is wanted. Recipes share a
 * few helpers: FadingWall for curtains of light, Chevron for arrows and PadBase for the two pads.
 * Glowing shapes carry their strength in the vertex alpha, and solid ones set colour and finish
 * through Paint. TextureOfPicture defers its work in the same way.
 */
#include "art/missions/MissionProps.h"

#include "art/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace ruvo::art {

namespace {

constexpr float kAboveGround = 0.17f; ///< metres; clears the kerbs
constexpr Color kDarkSteel = Color::Hex(0x1B2233);
constexpr Finish kMatt = Finish::Of(0.25f), kShiny = Finish::Of(0.8f, 0.3f), kLit = Finish::Of(0.3f, 0, 1);

// The recipe outlives the call that made it, so recipes must capture their parameters by value; a
// reference would dangle by the time the mesh is built.
MeshSource Built(std::function<void(MeshBuilder&)> build, Bounds bounds = {}) {
    const auto make = [build] {
        MeshBuilder b;
        build(b);
        return b.Build();
    };
    return MeshSource::Lazy(make, bounds);
}

/// An upright sheet that is as strong as `alpha` on the ground and fades to nothing at its top.
void FadingWall(MeshBuilder& b, Vec3 from, Vec3 to, float height, float alpha) {
    // Sets the colour of its own vertices and ignores the builder's. A vertex counts as top when
    // it is more than half the height above the start, so both ends must be nearly level: at a
    // height of 2.5 they may differ by less than 1.25. Placed vertices are compared with an
    // unplaced start, so no pushed frame may change heights here.
    const std::size_t first = b.VertexCount();
    b.Quad(from, from + kUp * height, to + kUp * height, to);
    for (Vertex& vertex : b.VerticesFrom(first))
        vertex.color = kWhite.WithAlpha(vertex.position.y > from.y + height / 2 ? 0 : alpha);
}

/// A flat V that points along +z.
void Chevron(MeshBuilder& b, Vec3 at, float width, float thickness) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 tip = at + kForward * (width * 0.2f);
        const Vec3 tail = at + Vec3{side * width / 2, 0, -width * 0.2f};
        // Sorting the ends by x gives both arms the same winding, so they face the same way. The
        // thickness is measured along z, not across the arm.
        const Vec3 left = side < 0 ? tail : tip, right = side < 0 ? tip : tail;
        b.Quad(left - kForward * thickness, left, right, right - kForward * thickness);
    }
}

void Paint(MeshBuilder& b, Color color, Finish finish) {
    b.color = color;
    b.finish = finish;
}

// Leaves the builder with the glowing rim paint, which the pads' chevrons and rings then take
// over. The plate's top is at 0.06 and the rims' at 0.12, so markings at 0.08 show above the one
// and below the other.
void PadBase(MeshBuilder& b, Color rim) {
    Paint(b, kDarkSteel, kMatt);
    b.Box({0, 0.03f, 0}, {kPadWidth, 0.06f, kPadLength}, false);
    Paint(b, rim, kLit);
    for (float side : {-1.0f, 1.0f}) b.Box({side * kPadWidth / 2, 0.06f, 0}, {0.25f, 0.12f, kPadLength}, false);
}

/// The twelve directions of a ball's dark patches.
std::vector<Vec3> PatchDirections() {
    constexpr float kGolden = 1.618034f;
    std::vector<Vec3> directions;
    // These are the corners of an icosahedron: four sign pairs, each in three turns of the axes,
    // make twelve evenly spread directions.
    for (float a : {-1.0f, 1.0f}) {
        for (float c : {-kGolden, kGolden}) {
            for (Vec3 corner : {Vec3{0, a, c}, Vec3{a, c, 0}, Vec3{c, 0, a}}) directions.push_back(Normalized(corner));
        }
    }
    return directions;
}

} // namespace

MaterialPtr GlowMaterial() {
    return Material::Shared("MissionGlow", [] {
        // Alpha blending is what makes the fade of the walls visible. They are single sheets, so
        // they must be drawn from both sides to be seen from inside a beacon or from behind a
        // gate.
        MaterialPtr glow = Material::Make(Shading::Unlit, kWhite, Blend::Alpha);
        glow->doubleSided = true;
        glow->decalLayer = 3;
        return glow;
    });
}

MaterialPtr PropMaterial() { return Material::Shared("MissionProps", Material::ByVertex); }

MeshSource BeaconMesh(float radius, float height) {
    return Built([=](MeshBuilder& b) {
        constexpr int kSides = 28;
        const auto rim = [](int i, float r) { return Place{kUp * kAboveGround, 360.0f * i / kSides}.Point({0, 0, r}); };
        for (int i = 0; i < kSides; ++i) {
            // The ring is 0.5 wide and lies inside the radius, which should therefore be larger
            // than 0.5.
            b.Quad(rim(i, radius - 0.5f), rim(i, radius), rim(i + 1, radius), rim(i + 1, radius - 0.5f));
            FadingWall(b, rim(i, radius), rim(i + 1, radius), 2.5f, 0.5f);
            // The column stands 7 above the ring at 0.22 of its radius, and its height counts from
            // there: a beacon of radius 5 has a column of radius 1.1.
            FadingWall(b, rim(i, radius * 0.22f) + kUp * 7, rim(i + 1, radius * 0.22f) + kUp * 7, height, 0.4f);
        }
    });
}

MeshSource GateFrameMesh(float width) {
    return Built([=](MeshBuilder& b) {
        constexpr float kHeight = 7;
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 foot{side * width / 2, 0, 0}, shoulder = foot + kUp * (kHeight - 1.5f);
            // Each half of the bar leans in by 2 and ends in the middle, where the two meet. The
            // width must be more than 4, or the upper corners would cross.
            const Vec3 top{side * (width / 2 - 2), kHeight, 0};
            Paint(b, kWhite, kLit);
            b.Tube({foot, shoulder, top, {0, kHeight, 0}}, 0.22f, 6);
            Paint(b, kDarkSteel, kShiny);
            b.RoundedBox(foot + kUp * 0.7f, {0.8f, 1.4f, 0.8f}, 0.1f);
        }
    });
}

MeshSource GateGlowMesh(float width) {
    return Built([=](MeshBuilder& b) {
        FadingWall(b, {-width / 2, 0, 0}, {width / 2, 0, 0}, 4, 0.35f);
        b.Plane({0, 0.06f, 0}, {width, 0.6f});
    });
}

MeshSource GroundArrowsMesh(std::vector<Place> places, float size) {
    return Built([=](MeshBuilder& b) {
        b.color = kWhite.WithAlpha(0.6f);
        for (const Place& place : places) {
            const auto at = b.Push(place.position + kUp * 0.06f, place.Rotation());
            // Rows are 0.6 of the size apart and 0.3 thick, which leaves a gap of 0.3 between
            // them.
            for (float row : {-0.3f, 0.3f}) Chevron(b, kForward * (row * size), size, size * 0.3f);
        }
    });
}

MeshSource SpeedPadMesh() {
    return Built([](MeshBuilder& b) {
        PadBase(b, Color::Hex(0x2EE6FF));
        // The rows fill the pad lengthwise: the first reaches back to -2 - 0.88 - 1.1 = -3.98,
        // just short of the edge at -4, and the last tip lies at 3.48.
        for (float z : {-2.0f, 0.3f, 2.6f}) Chevron(b, {0, 0.08f, z}, 4.4f, 1.1f);
    });
}

MeshSource SpringPadMesh() {
    return Built([](MeshBuilder& b) {
        PadBase(b, Color::Hex(0xFFB02E));
        for (float radius : {0.7f, 1.5f, 2.3f}) b.Torus({0, 0.08f, 0}, radius, 0.14f, 20, 4);
    });
}

MeshSource NitroBottleMesh() {
    return Built([](MeshBuilder& b) {
        Paint(b, Color::Hex(0x1E8BFF), Finish::Of(0.8f, 0.2f, 0.6f));
        // Pairs of radius and height, from the middle of the bottom upwards. The profile stops at
        // radius 0.15, and the neck below fills the opening.
        b.Lathe({{0, 0}, {0.45f, 0}, {0.5f, 0.1f}, {0.5f, 1.3f}, {0.38f, 1.6f}, {0.15f, 1.75f}}, 12);
        Paint(b, kWhite, kLit);
        b.Cylinder({0, 0.55f, 0}, {0, 0.95f, 0}, 0.52f, 0.52f, 12, false);
        Paint(b, Color::Hex(0xD5DCE8), kShiny);
        b.Cylinder({0, 1.7f, 0}, {0, 2, 0}, 0.14f, 0.14f, 8);
        b.Box({0, 2.05f, 0}, {0.55f, 0.12f, 0.16f});
    });
}

MeshSource BarrelMesh() {
    return Built([](MeshBuilder& b) {
        // The barrels stand about 1.16 apart. With their hoops they reach 0.56 from the middle, so
        // two neighbours clear each other by a few centimetres.
        for (Vec3 foot : {Vec3{-0.58f, 0, 0.3f}, Vec3{0.58f, 0, 0.3f}, Vec3{0, 0, -0.7f}}) {
            Paint(b, Color::Hex(0xE02A2A), kShiny);
            b.Cylinder(foot, foot + kUp * 1.5f, 0.52f, 0.52f, 12);
            Paint(b, Color::Hex(0xFFD23A), Finish::Of(0.4f, 0, 0.5f));
            // The stripe needs the barrel's twelve sides. Its flats are only 0.53 * cos 15 = 0.512
            // from the axis, so with another count the barrel's corners at 0.52 would poke
            // through.
            b.Cylinder(foot + kUp * 0.6f, foot + kUp * 0.9f, 0.53f, 0.53f, 12, false);
            Paint(b, kDarkSteel, kShiny);
            for (float y : {0.05f, 1.47f}) b.Torus(foot + kUp * y, 0.52f, 0.04f, 12, 4);
        }
    });
}

MeshSource ConeMesh() {
    return Built([](MeshBuilder& b) {
        const auto band = [&b](float from, float to, Color color) {
            Paint(b, color, Finish::Of(0.4f, 0, 0.35f));
            // One taper serves all three bands, so they meet without a step: both sides of the
            // joint at 0.4 get a radius of 0.15.
            const auto radius = [](float t) { return Lerp(kConeRadius * 0.8f, 0.04f, t); };
            b.Cylinder(kUp * (from * kConeHeight), kUp * (to * kConeHeight), radius(from), radius(to), 10, to == 1);
        };
        constexpr Color kOrange = Color::Hex(0xFF6A1A);
        band(0, 0.4f, kOrange);
        band(0.4f, 0.65f, kWhite);
        band(0.65f, 1, kOrange);
        b.Box({0, 0.03f, 0}, {2 * kConeRadius, 0.06f, 2 * kConeRadius}, false);
    });
}

MeshSource BayGlowMesh(Vec2 size) {
    return Built([=](MeshBuilder& b) {
        const float x = size.x / 2, z = size.y / 2;
        const Vec3 corners[] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
        // Three walls for four corners: left, front and right. The side at -z stays open, where a
        // car driving along +z comes in.
        for (int i = 0; i < 3; ++i) FadingWall(b, corners[i], corners[i + 1], 1.6f, 0.6f);
        b.color = kWhite.WithAlpha(0.35f);
        b.Plane({0, 0.05f, 0}, size);
    });
}

MeshSource SoccerBallMesh(float radius) {
    return Built([=](MeshBuilder& b) {
        Paint(b, kWhite, Finish::Of(0.6f, 0, 0.25f));
        b.Ellipsoid({}, kOne * radius, 24, 16);
        Paint(b, kDarkSteel, kShiny);
        for (Vec3 direction : PatchDirections()) {
            // The scale lets the patch be written for a ball of radius 1. Its outer edge lies at
            // 0.99, sunk into the ball, and the rest rises about 0.02 above it, so no gap shows.
            const auto at = b.Push({}, Quat::FromTo(kUp, direction), kOne * radius);
            b.Lathe({{0.34f, 0.93f}, {0.33f, 0.965f}, {0.17f, 1.005f}, {0, 1.015f}}, 5);
        }
    });
}

MeshSource LightWallMesh(std::vector<Vec3> line, float height) {
    return Built([=](MeshBuilder& b) {
        // Starting at 1 makes a line of no points or one give an empty mesh. The line is not
        // closed; a loop must repeat its first point.
        for (std::size_t i = 1; i < line.size(); ++i) FadingWall(b, line[i - 1], line[i], height, 0.5f);
    });
}

MeshSource PointerMesh() {
    return Built([](MeshBuilder& b) {
        const std::vector<Vec2> outline{{0, 0.85f},     {0.55f, 0.05f}, {0.2f, 0.12f},  {0.2f, -0.6f},
                                        {-0.2f, -0.6f}, {-0.2f, 0.12f}, {-0.55f, 0.05f}};
        Paint(b, Color::Hex(0xC8FF2E), Finish::Of(0.5f, 0, 0.7f));
        // The bright face and the dark back use one outline and meet at depth 0.
        b.Extrude(outline, 0, 0.06f);
        Paint(b, Color::Hex(0x4E7A0A), Finish::Of(0.5f, 0, 0.4f));
        b.Extrude(outline, -0.1f, 0, true);
    });
}

TexturePtr TextureOfPicture(ui::Sprite picture) {
    const auto paint = [picture] {
        const ui::Bitmap bitmap = picture->draw();
        Image image(bitmap.width, bitmap.height);
        const std::uint8_t* source = bitmap.rgba.data();
        for (Rgba& pixel : image.pixels) {
            // The bitmap's colours are already multiplied by alpha, and this divides it out again:
            // 64 at alpha 128 becomes 0.5. The lower bound of 1 keeps a fully transparent pixel
            // from dividing by zero.
            const float alpha = Max<float>(source[3], 1);
            pixel = Color{source[0] / alpha, source[1] / alpha, source[2] / alpha, source[3] / 255.0f};
            source += 4;
        }
        return image;
    };
    return Texture::Lazy(paint, Texture::Wrap::Clamp);
}

} // namespace ruvo::art
