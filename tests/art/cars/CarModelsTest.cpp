/*
 * Builds every car model from its design and measures the geometry that comes out: triangle
 * counts, areas, bounds and clearances. A CarDesign goes into a Hull, and AssembleCar turns the
 * hull into the solid and glass shapes of one level of detail. The tests rest on two yardsticks,
 * the bounds and the surface area of a shape, which show a lost or duplicated part without any
 * stored reference model. The rest covers the design table and the errors that name its faults,
 * the pictures, and the finished meshes of traffic cars.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "art/cars/Accessories.h"
#include "art/cars/CarCatalog.h"
#include "art/cars/Coachwork.h"
#include "art/cars/TrafficCars.h"
#include "art/cars/WholeCar.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/render/Texture.h"

namespace ruvo::art::cars {
namespace {

Bounds BoundsOf(const Shape& shape) { return shape.ToMesh().ComputeBounds(); }

// FaceNormal has to keep the length of the cross product, which is twice the triangle's area. With
// unit normals this would only count triangles and halve the number.
float AreaOf(const Shape& shape) {
    float area = 0;
    for (const Shape::Triangle& triangle : shape.triangles) area += Length(shape.FaceNormal(triangle)) / 2;
    return area;
}

TEST(CarModels, CuttingDividesASurfaceAndLeavesItsFarSideAlone) {
    Shape block = Block({2, 2, 2}, kPaint);
    const Shape window = CutOut(block, kFromFront, Rectangle({0.5f, -0.25f}, {3, 0.25f}));
    EXPECT_NEAR(AreaOf(window), 0.25f, 1e-4f);
    EXPECT_NEAR(AreaOf(block), 24 - 0.25f, 1e-4f);
    EXPECT_EQ(BoundsOf(window).min.z, 1);
}

TEST(CarModels, EveryModelIsSoundAndWithinItsBudgetAtEveryDetail) {
    constexpr std::pair<Detail, int> kBudgets[] = {{Detail::Near, 17000}, {Detail::Middle, 4200}, {Detail::Far, 1000}};
    std::set<std::string> families;
    // Holds one exact area for each model, taken at Far only. Two equal bodies would fall together
    // in the set and leave it smaller than the number of models.
    std::set<float> skins;
    for (int id = 0; id < kCarModelCount; ++id) {
        SCOPED_TRACE(id);
        const Hull hull(CarDesigns()[id]);
        const CarDesign& design = hull.design;
        families.insert(design.family);
        for (const auto& [detail, budget] : kBudgets) {
            const WholeCar car = AssembleCar(hull, detail, kWhite, design.rims, detail == Detail::Near);
            EXPECT_LT(Count(car.solid.triangles) + Count(car.glass.triangles), budget);
            EXPECT_GT(AreaOf(car.glass), 0.6f);
            for (const Shape::Vertex& vertex : car.solid.vertices) {
                ASSERT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal));
            }
            const Bounds bounds = BoundsOf(car.solid);
            EXPECT_NEAR(bounds.min.y, 0, 0.035f);
            // The body may differ from the design's length by -0.15 to +0.45: a length of 4.25
            // allows 4.10 to 4.70.
            EXPECT_NEAR(bounds.Size().z, design.length + 0.15f, 0.3f);
            if (detail == Detail::Far) skins.insert(AreaOf(car.solid));
        }
    }
    EXPECT_GE(families.size(), 10u);
    EXPECT_EQ(Count(skins), kCarModelCount) << "two models have the same body";
}

TEST(CarModels, WheelsDriverAndSpoilersFitEveryBody) {
    constexpr float kHelmetRadius = 0.125f;
    for (int id = 0; id < kCarModelCount; ++id) {
        SCOPED_TRACE(id);
        const Hull hull(CarDesigns()[id]);
        const CarLayout layout(hull);
        for (const Shape::Vertex& vertex : BuildBody(hull, Detail::Middle).paint.vertices) {
            // Each vertex is held against the hub of its own end of the car. Vertices beside the
            // tyre's width are passed over; the others must lie outside the wheel's circle as seen
            // from the side, so only y and z count.
            const Vec3 fromHub = vertex.position - hull.Hub(vertex.position.z > 0 ? End::Front : End::Rear);
            if (std::abs(fromHub.x) > hull.design.tyreWidth / 2) continue;
            ASSERT_GT(Length(Vec2{fromHub.y, fromHub.z}), hull.design.wheelRadius) << "paint inside a tyre";
        }
        EXPECT_LT(layout.head.y + kHelmetRadius, hull.Roof(layout.head.z, 0.6f).y);
        EXPECT_GT(layout.eyes.y, hull.Lid(hull.cowl, 0.45f).y + 0.17f) << "the driver cannot see the road";
        EXPECT_GT(layout.head.y, layout.steeringWheel.y + 0.25f);

        // Roof and Lid must keep the same signature, since one pointer to member stands for either
        // of them below.
        const auto& surface = layout.spoilerOnRoof ? &Hull::Roof : &Hull::Lid;
        const float deck =
            Max((hull.*surface)(layout.spoilerStation, 0).y, (hull.*surface)(layout.spoilerStation, 0.8f).y);
        for (int design = 0; design < CarPartCount(CarPart::Spoiler); ++design) {
            // The black parts are joined to the painted ones before measuring, so a wing counts as
            // standing if either of them reaches the deck. The deck is the higher of two points,
            // which lets a spoiler rest on a curved surface.
            Spoiler spoiler = SpoilerFor(hull, design);
            EXPECT_LT(BoundsOf(spoiler.painted.Add(spoiler.black)).min.y, deck + 0.01f) << design << " floats";
        }
    }
}

TEST(CarModels, OneEntryReshapesOneCar) {
    constexpr std::string_view kFrom = R"("length": 4.25)", kTo = R"("length": 4.45)";
    std::string text = ReadAsset("content/cars.json");
    // The line break in the marker keeps "// 1" from matching "// 10". The length must be found
    // before the marker of the next entry, or the edit would land in another car; if nothing is
    // found, npos fails the assertion as well.
    const std::size_t at = text.find(kFrom, text.find("// 1\n"));
    ASSERT_LT(at, text.find("// 2\n"));
    text.replace(at, kFrom.size(), kTo);
    const std::vector<CarDesign> designs = ReadCarDesigns(JsonValue::Parse(text).value());
    const auto lengthOf = [](const CarDesign& design) {
        return BoundsOf(AssembleCar(Hull(design), Detail::Far, kWhite, 0, false).solid).Size().z;
    };
    // The built models are measured, not the length fields, so this also shows that the number in
    // the table reaches the geometry.
    EXPECT_NEAR(lengthOf(designs[1]), lengthOf(CarDesigns()[1]) + 0.2f, 0.01f);
    for (int id : {0, 2, 69}) EXPECT_EQ(designs[id].length, CarDesigns()[id].length) << id;
}

TEST(CarModels, AMalformedEntryIsNamed) {
    // Each row stands in as the second car, hence cars[1]. The table holds two cars only, so the
    // entries must be checked before their number: otherwise every row would end in the complaint
    // about 70 cars, which is meant for the last, faultless one.
    const std::pair<const char*, const char*> kFaults[] = {
        {R"({"family": "tank"})", "cars[1].body.family"},
        {R"({"family": "van", "hieght": 2})", "hieght"},
        {R"({"family": "van", "grille": "big"})", "cars[1].body.grille"},
        {R"({"family": "van", "wheelbase": 9})", "cars[1].body.wheelbase"},
        {R"({"family": "van", "spoiler": 20})", "cars[1].body.spoiler"},
        {R"({"family": "van"})", "70 cars"}};
    for (const auto& [entry, fault] : kFaults) {
        const auto table =
            JsonValue::Parse(std::string(R"({"cars": [{"body": {"family": "city"}}, {"body": )") + entry + "}]}");
        EXPECT_THAT([&] { ReadCarDesigns(*table); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(fault)));
    }
}

TEST(CarModels, PicturesShowTheirOwnSubjectOnAClearGround) {
    const Image& red = CarPicture(0)->Pixels();
    // Opaque, with red above 100 and more than twice the green; blue is not looked at.
    const auto isRed = [](Rgba pixel) { return pixel.a == 255 && pixel.r > 2 * pixel.g && pixel.r > 100; };
    EXPECT_GT(std::ranges::count_if(red.pixels, isRed), Count(red.pixels) / 8);
    EXPECT_EQ(red.At(0, 0).a, 0);
    EXPECT_EQ(CarPicture(kCarModelCount), nullptr);

    // SteeringWheel has to stay the last value of CarPart, or the parts after it go untested.
    for (int part = 0; part <= static_cast<int>(CarPart::SteeringWheel); ++part) {
        const auto picture = [part](int id) { return CarPartPicture(static_cast<CarPart>(part), id); };
        const int count = CarPartCount(static_cast<CarPart>(part));
        // Comparing the first picture with the last catches a part that is drawn alike for every
        // id. It needs at least two designs of each part.
        EXPECT_FALSE(picture(0)->Pixels().pixels == picture(count - 1)->Pixels().pixels) << part;
        EXPECT_EQ(picture(count), nullptr);
    }
}

TEST(CarModels, TrafficCarsAndWrecksStayInsideTheBoundsThatCullThem) {
    for (int kind = 0; kind < TrafficCarKinds(); ++kind) {
        const TrafficCar& car = TrafficCarOfKind(kind);
        for (const MeshSource& source : {car.mesh, car.lods[0].mesh, car.lods[1].mesh, car.axle, car.wreck}) {
            // If both extreme corners of the real bounds lie in the promised box, the whole mesh
            // does. The two distances together may reach 5 cm.
            const Bounds promised = source.LocalBounds(), real = source.Get()->ComputeBounds();
            EXPECT_LT(promised.DistanceTo(real.min) + promised.DistanceTo(real.max), 0.05f) << kind;
        }
    }
}

// The same measure for a finished mesh, whose triangles are triples of indices; half the cross
// product of two sides is the area of each.
float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        area += Length(Cross(b - a, c - a)) / 2;
    }
    return area;
}

TEST(CarModels, ADistantTrafficCarHasFewerTrianglesButKeepsItsSizeAndSkin) {
    for (int kind = 0; kind < TrafficCarKinds(); ++kind) {
        const TrafficCar& car = TrafficCarOfKind(kind);
        const Mesh &far = *car.lods[0].mesh.Get(), &distant = *car.lods[1].mesh.Get();
        // The limit is a whole number, rounded down: 1000 triangles in the nearer mesh require
        // fewer than 666 here.
        EXPECT_LT(distant.TriangleCount(), far.TriangleCount() * 2 / 3) << kind;
        const Bounds whole = far.ComputeBounds(), coarse = distant.ComputeBounds();
        EXPECT_LT(Length(whole.min - coarse.min) + Length(whole.max - coarse.max), 0.2f) << kind;
        // Equal bounds alone would not show a missing panel in the middle of the body; the area
        // does.
        EXPECT_NEAR(AreaOf(distant), AreaOf(far), AreaOf(far) * 0.1f) << kind;
    }
}

} // namespace
} // namespace ruvo::art::cars
