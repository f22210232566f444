/*
 * Builds what stands along the walls of the garage, one bay at a time. Furnishings picks a builder
 * by bay number and turns its shape into a mesh; the builders put their parts together with small
 * helpers such as Standing, Turned and Shelf. They share one frame: the floor is y = 0, the wall
 * is z = 0, and x runs to both sides of the bay's middle. Moving a shape moves whatever has been
 * added to it so far, so the order of Add and Move matters.
 */
#include "art/cars/Wheels.h"
#include "art/cars/WholeCar.h"
#include "art/garage/Hall.h"
#include "art/shape/Solids.h"
#include "engine/core/Random.h"

namespace ruvo::art::garage {
namespace {

using namespace cars;

constexpr Coating Enamel(std::uint32_t rgb) { return {Color::Hex(rgb), 0.55f}; }
constexpr Coating Glow(Color color) { return {color, 0.2f, 0, 1}; }
constexpr Coating kRed = Enamel(0xD8262E), kBlue = Enamel(0x2563D6), kYellow = Enamel(0xF5B81C),
                  kDark = Enamel(0x23272F);
constexpr Coating kWood{Color::Hex(0xC08A50), 0.3f};
constexpr Coating kGold{Color::Hex(0xFFC933), 0.8f, 0.5f, 0.1f};

/// A block whose underside's middle is at `foot`.
Shape Standing(Vec3 foot, Vec3 size, const Coating& coating) {
    return Block(size, coating).Move(foot + kUp * (size.y / 2));
}
/// A profile of (y, radius) points turned about the upright.
Shape Turned(const std::vector<Vec2>& profile, const Coating& coating, int sides = 10) {
    // Lathe turns about x, so a quarter turn stands the axis upright and a point's first number
    // becomes its height.
    return Lathe(profile, sides, coating).Turn(0, 0, 90);
}

/// It faces the hall.
Shape ShowWheel(int rim, Color color) {
    // 0.27 is the rim's radius and has to match the scale given to the rim below, whose face sits
    // 2 mm inside the tyre's half width.
    Shape wheel = Tyre(0.36f, 0.24f, 0.27f, false, Detail::Middle);
    return wheel.Add(Lacquered(Rim(rim, Detail::Middle), color, 0.4f).Scale(kOne * 0.27f).Move(kRight * 0.118f))
        .Turn(0, -90);
}

Shape TyreStack(int count) {
    Shape stack;
    for (int i = 0; i < count; ++i) {
        const Shape tyre = Turned({{0, 0.3f}, {0.04f, 0.36f}, {0.2f, 0.36f}, {0.24f, 0.3f}, {0.2f, 0.2f}, {0.1f, 0}},
                                  kRubber.Shaded(1.3f), 12);
        stack.Add(Shape(tyre).Move({0.03f * (i % 2), 0.24f * i, 0.02f * (i % 3)}));
    }
    return stack;
}

Shape Drum(const Coating& paint) {
    Shape drum = Turned({{0, 0.3f}, {0.9f, 0.3f}, {0.9f, 0}}, paint, 12);
    return drum.Add(Turned({{0.32f, 0.305f}, {0.58f, 0.305f}}, kPale, 12));
}

Shape ToolChest(float width, float height, const Coating& paint) {
    Shape chest = Standing({0, 0.1f, 0}, {width, height - 0.1f, 0.6f}, paint);
    chest.Add(Standing({0, height, 0}, {width + 0.04f, 0.04f, 0.64f}, kDark))
        .Add(Standing({}, {width - 0.1f, 0.1f, 0.5f}, kVoid));
    // Handles go up as far as the height allows: a chest of 0.88 gets them at 0.28, 0.45, 0.62 and
    // 0.79.
    for (float y = 0.28f; y < height; y += 0.17f)
        chest.Add(Standing({0, y, 0.3f}, {width - 0.12f, 0.025f, 0.03f}, kAlloy));
    return chest;
}

Shape Plant() {
    Shape plant = Turned({{0, 0.2f}, {0.55f, 0.29f}, {0.55f, 0}}, kPale);
    for (int leaf = 0; leaf < 11; ++leaf) {
        const float length = 0.9f + 0.2f * (leaf % 3);
        // A leaf is first raised by half its length, so that it tilts about its foot and not its
        // middle. The last move sets that foot in the pot, 5 cm below the rim.
        plant.Add(Blob({0.2f, length, 0.03f}, 1.7f, Enamel(leaf % 2 ? 0x2E9E4F : 0x49B85E), 4)
                      .Move(kUp * (length / 2))
                      .Turn(8 + 11.0f * (leaf % 4), 131.0f * leaf)
                      .Move(kUp * 0.5f));
    }
    return plant;
}

Shape Cup(float height) {
    return Turned({{0, 0.22f}, {0.1f, 0.2f}, {0.14f, 0.05f}, {0.4f, 0.05f}, {0.6f, 0.27f}, {1, 0.33f}, {0.95f, 0}},
                  kGold, 8)
        .Scale(kOne * height);
}

/// A lit shelf on the wall.
Shape Shelf(float x, float y, float width) {
    // `y` is the height of the shelf's top, so things that stand on it can be placed at the same
    // `y`.
    return Standing({x, y - 0.06f, 0.25f}, {width, 0.06f, 0.5f}, kDark)
        .Add(Standing({x, y - 0.05f, 0.5f}, {width, 0.025f, 0.02f}, Glow(Color::Hex(0xDDEBFF))));
}

Shape TrophyWall() {
    Shape bay;
    for (const auto& [x, metal] : {std::pair{-1.9f, kChrome}, {0.0f, kGold}, {1.9f, kWood}}) {
        // The dark panel stands 2 cm in front of the metal one and is 6 cm smaller on each side,
        // which leaves a frame.
        bay.Add(Standing({x, 2.7f, 0.04f}, {1.2f, 1.5f, 0.06f}, metal))
            .Add(Standing({x, 2.76f, 0.06f}, {1.08f, 1.38f, 0.06f}, kDark))
            .Add(Lathe({{0, 0}, {0, 0.3f}, {0.04f, 0.3f}, {0.04f, 0}}, 14, metal).Turn(0, 90).Move({x, 3.3f, 0.14f}))
            .Add(Standing({x, 3.55f, 0.1f}, {0.2f, 0.55f, 0.02f}, kRed));
    }
    // Only the pale squares of the chequered band are built, high and low by turns; what lies
    // behind shows between them.
    for (int square = 0; square < 32; ++square) {
        bay.Add(Standing({-3.1f + 0.2f * square, 1.9f + 0.2f * (square % 2), 0.02f}, {0.2f, 0.2f, 0.02f}, kPale));
    }
    bay.Add(Standing({0, 0, 0.4f}, {5.2f, 0.8f, 0.7f}, kDark)).Add(Shelf(0, 0.86f, 5.3f).Move(kForward * 0.28f));
    for (int cup = -3; cup <= 3; ++cup) bay.Add(Cup(0.78f - 0.12f * std::abs(cup)).Move({0.7f * cup, 0.86f, 0.45f}));
    return bay.AddPair(Plant().Move({3.7f, 0, 0.8f}));
}

/// The board behind the neon letters.
Shape SignBoard() {
    constexpr Vec3 kSize{4.4f, 1.3f, 0.1f};
    Shape board = Block(kSize, {Color::Hex(0x0D1018), 0.2f});
    for (const float y : {-kSize.y / 2, kSize.y / 2})
        board.Add(Block({kSize.x, 0.04f, kSize.z}, Glow(kNeon)).Move({0, y, 0.03f}));
    return board.Move({0, kSignHeight, kSize.z / 2});
}

Shape Workshop() {
    Shape bay = SignBoard().Add(Standing({0, 0.92f, 0.45f}, {4.4f, 0.07f, 0.85f}, kWood));
    bay.Add(Standing({0, 1.1f, 0.03f}, {4.4f, 1.3f, 0.05f}, {Color::Hex(0x8892A4), 0.2f, 0, 0.15f}))
        .Add(Shelf(0, 2.5f, 4.4f));
    for (const float x : {-1.6f, 0.0f, 1.6f}) bay.Add(ToolChest(1.15f, 0.88f, kRed).Move({x, 0, 0.45f}));
    for (int tool = 0; tool < 16; ++tool) {
        // A tool's foot is lowered by its length, so that handles from 0.25 to 0.6 long all meet
        // their heads at 2.15.
        const float length = 0.25f + 0.05f * (tool % 8), x = -1.95f + 0.26f * tool;
        const Coating& grip = tool < 8 ? kChrome : (tool % 2 ? kYellow : kRed);
        bay.Add(Standing({x, 2.15f - length, 0.08f}, {0.035f, length, 0.03f}, grip))
            .Add(Standing({x, 2.15f, 0.08f}, {tool < 8 ? 0.09f : 0.15f, 0.07f, 0.04f}, kDark));
    }
    for (int can = 0; can < 12; ++can) {
        bay.Add(Turned({{0, 0.09f}, {0.24f, 0.09f}, {0.24f, 0}},
                       std::array{kRed, kYellow, kBlue, kPale, Enamel(0x2CB84B)}[can % 5], 6)
                    .Move({-1.9f + 0.34f * can, 2.5f, 0.28f}));
    }
    bay.Add(SoftBlock({0.55f, 0.26f, 0.26f}, 0.04f, kBlue).Move({1.2f, 1.12f, 0.5f}));
    bay.Add(ToolChest(1.1f, 1.65f, kRed).Move({-3.1f, 0, 0.45f}));
    return bay.Add(Drum(kBlue).Move({3, 0, 0.5f})).Add(Drum(kYellow).Move({3.7f, 0, 0.75f}));
}

Shape WheelWall() {
    constexpr Color kFinishes[] = {kChrome.color, Color::Hex(0xE8B030), Color::Hex(0xF0F2F5), Color::Hex(0xE03030),
                                   Color::Hex(0x30B8F0)};
    Shape bay;
    for (int row = 0; row < 3; ++row) {
        const float y = 0.55f + 1.05f * row;
        bay.Add(Shelf(0, y, 5.4f));
        // Shows rims 0 to 14 in order. The finish shifts by two per row, so a column never repeats
        // one: the first has finishes 0, 2 and 4. The 0.36 added to `y` is the tyre's radius,
        // which stands the wheel on its shelf.
        for (int place = 0; place < 5; ++place)
            bay.Add(ShowWheel(row * 5 + place, kFinishes[(place + 2 * row) % 5])
                        .Move({-2.1f + 1.05f * place, y + 0.36f, 0.28f}));
    }
    bay.AddPair(Standing({2.72f, 0, 0.25f}, {0.07f, 3.6f, 0.5f}, kYellow));
    return bay.Add(TyreStack(5).Move({3.5f, 0, 0.7f}))
        .Add(TyreStack(3).Move({-3.5f, 0, 0.8f}))
        .Add(TyreStack(2).Move({4.1f, 0, 1.3f}));
}

Shape Lift() {
    constexpr int kProjectCar = 28;
    WholeCar car = AssembleCar(Hull(CarDesigns()[kProjectCar]), Detail::Middle, Color::Hex(0x18A8B8), 9, false);
    // The car is turned side-on and raised to 1.75, the top of the yellow ramps: 1.62 plus 0.13.
    // Its glass is made solid black, as the car is not furnished inside.
    Shape bay = car.solid.Add(car.glass.Coat(kGlossBlack)).Turn(0, 90).Move({0, 1.75f, 1.3f});
    for (const float z : {0.2f, 2.35f}) {
        bay.AddPair(Standing({2.75f, 0, z}, {0.2f, 2.5f, 0.2f}, kBlue))
            .AddPair(Standing({2.75f, 0, z}, {0.4f, 0.35f, 0.3f}, kYellow));
    }
    for (const float z : {0.5f, 2.1f}) bay.Add(Standing({0, 1.62f, z}, {5.6f, 0.13f, 0.45f}, kYellow));
    bay.AddPair(Standing({2.75f, 1.58f, 1.28f}, {0.16f, 0.16f, 2.2f}, kDark));
    return bay.Add(ToolChest(0.9f, 0.95f, kRed).Move({0.8f, 0, 0.9f})).Add(Drum(kRed).Move({-3.8f, 0, 0.7f}));
}

Shape RollerDoor() {
    Shape bay;
    for (int slat = 0; slat < 14; ++slat) {
        bay.Add(SoftBlock({5.6f, 0.29f, 0.12f}, 0.04f, Enamel(slat == 8 || slat == 9 ? 0xF5B81C : 0x7D889C))
                    .Move({0, 0.15f + 0.29f * slat, 0.08f}));
    }
    // Ten bands of 0.41 end at 4.1, where the lintel starts.
    for (int band = 0; band < 10; ++band)
        bay.AddPair(Standing({2.92f, 0.41f * band, 0.12f}, {0.25f, 0.41f, 0.24f}, band % 2 ? kDark : kYellow));
    bay.Add(Standing({0, 4.1f, 0.2f}, {6.2f, 0.45f, 0.4f}, kDark));
    const Shape cone = Turned({{0, 0.24f}, {0.04f, 0.24f}, {0.04f, 0.16f}, {0.65f, 0.03f}}, Enamel(0xFF6A13), 8)
                           .Add(Turned({{0.28f, 0.114f}, {0.42f, 0.084f}}, kPale, 8));
    return bay.AddPair(Shape(cone).Move({3.6f, 0, 1}));
}

Shape Lounge() {
    constexpr Coating kHide{Color::Hex(0xB5532A), 0.35f};
    Shape sofa = SoftBlock({2.6f, 0.4f, 0.95f}, 0.08f, kHide)
                     .Move(kUp * 0.25f)
                     .AddPair(SoftBlock({0.25f, 0.62f, 0.95f}, 0.08f, kHide).Move({1.3f, 0.36f, 0}));
    sofa.AddPair(SoftBlock({1.16f, 0.55f, 0.25f}, 0.09f, kHide).Turn(-8).Move({0.59f, 0.66f, -0.36f}));
    Shape table =
        Turned({{0, 0.25f}, {0.03f, 0.04f}, {0.38f, 0.04f}, {0.38f, 0.45f}, {0.42f, 0.45f}, {0.42f, 0}}, kWood, 12);
    // The sofa is moved before the table and plants join it, since they have places of their own
    // in the bay.
    return sofa.Move({0.4f, 0, 0.9f}).Add(table.Move({-1.9f, 0, 1.4f})).AddPair(Plant().Move({3.6f, 0, 0.9f}));
}

Shape Stores() {
    // The fixed seed gives the same boxes at every build. Adding or removing a draw changes the
    // boxes that come after it.
    RandomStream random(3);
    Shape bay;
    for (const float x : {-3.0f, 0.0f, 3.0f}) bay.Add(Standing({x, 0, 0.75f}, {0.09f, 3.4f, 0.09f}, kBlue));
    for (const float y : {0.15f, 1.2f, 2.25f}) {
        bay.Add(Standing({0, y, 0.42f}, {6, 0.1f, 0.8f}, Enamel(0xFF6A13)));
        // `x` is the left edge of the next box. A box starts before 2.2 and is at most 0.8 wide,
        // so it ends by 3, where the shelf does.
        for (float x = -2.85f; x < 2.2f;) {
            // The braces fix the order of the draws from left to right, which the arguments of an
            // ordinary call would not.
            const Vec3 size{random.Float(0.4f, 0.8f), random.Float(0.35f, 0.8f), 0.6f};
            bay.Add(Standing({x + size.x / 2, y + 0.1f, 0.42f}, size,
                             random.Chance(0.3f) ? kPale : kWood.Shaded(random.Float(0.8f, 1.1f))));
            x += size.x + random.Float(0.05f, 0.3f);
        }
    }
    return bay.Add(Drum(kRed).Move({3.7f, 0, 0.6f})).Add(TyreStack(4).Move({-3.7f, 0, 0.7f}));
}

} // namespace

Mesh Furnishings(int bay) {
    // The place in this table is the bay number, which must be from 0 to kBayCount - 1. Lounge
    // fills two bays.
    constexpr Shape (*kBays[kBayCount])() = {TrophyWall, Workshop, Lift, RollerDoor, Lounge, Stores, Lounge, WheelWall};
    return kBays[bay]().ToMesh();
}

} // namespace ruvo::art::garage
