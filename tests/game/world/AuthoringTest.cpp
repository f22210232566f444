/*
 * Runs the scene-authoring components on tiny scenes built in code and checks the geometry,
 * textures and placement that result. Tile builds the raw material: a unit square with a
 * one-colour texture, so a merged vertex can be traced back to its source by the texel under it.
 * Components that work through flags such as isStart need their fields set first and frames run
 * afterwards, while the placing tools act at once when called. Each test opens its own Run before
 * it makes objects.
 */
#include <gtest/gtest.h>

#include "art/MeshBuilder.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/menu/customize/Acc_Item.h"
#include "game/world/authoring/CombineChildrenToOneBatch.h"
#include "game/world/authoring/DrawCallOptimizer.h"
#include "game/world/authoring/ObjectPosition.h"
#include "game/world/authoring/Probes.h"
#include "game/world/authoring/SceneHelpers.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

// Variadic, so that the commas between bare coordinates survive the preprocessor and end up inside
// the Vec3 braces.
#define EXPECT_AT(actual, ...) EXPECT_LT(Distance(actual, Vec3{__VA_ARGS__}), 1e-3f)

// Steps of an eighth keep shades 0 to 7 well apart once they are rounded to bytes: shade 2 is a
// red of 0.25.
constexpr Color Shade(int number) { return {static_cast<float>(number) / 8, 0, 0, 1}; }

/// A square of four vertices whose texture is all one shade; without a name it has no texture.
Object& Tile(Vec3 position, const std::string& textureName, int shade, int pixels = 4) {
    art::MeshBuilder builder;
    // The corners stay inside the picture. On 4 pixels 0.1 falls in texel 0 and 0.9 in texel 3,
    // whereas a uv of 1 would index texel 4, beyond the tile's own picture.
    builder.uv = {{0.1f, 0.1f}, {0.9f, 0.9f}};
    builder.Plane({}, {1, 1});
    const MaterialPtr material = Material::Lit();
    if (!textureName.empty()) {
        material->SetTexture("_MainTex", Texture::Make(Image(pixels, pixels, Shade(shade))));
        material->GetTexture()->name = textureName;
    }
    Object& tile = Object::Make("Tile").Add<MeshRenderer>(builder.Build(), material).Owner();
    tile.SetPosition(position);
    return tile;
}

// Truncates the uv to a texel, so it needs a uv below 1. As each source texture is one flat
// colour, any texel inside the right picture gives the same answer.
Rgba TexelAtVertex(const MeshRenderer& renderer, int vertex) {
    const Image& atlas = renderer.SharedMaterial()->GetTexture()->Pixels();
    const Vec2 uv = renderer.GetMesh()->vertices[vertex].uv;
    return atlas.At(static_cast<int>(uv.x * atlas.width), static_cast<int>(uv.y * atlas.height));
}

TEST(DrawCallOptimizer, MergesIntoOneMeshWhoseVerticesKeepTheirTextures) {
    ruvo::Run run;
    ObjectList sources{Object::Make("Without a mesh")};
    // Five textures named a to e; d has 8 pixels where the others have 4, so the atlas has to cope
    // with mixed sizes.
    for (int i = 0; i < 5; ++i) sources.push_back(Tile({10.0f * i, 0, 0}, std::string(1, 'a' + i), i, i == 3 ? 8 : 4));
    // The name b is taken already. The merge goes by name, so this tile must show the shade 1 of
    // the first b and not its own 7.
    sources.push_back(Tile({}, "b", 7));
    sources.push_back(Tile({}, "", 0));
    Object& parent = Tile({5, 5, 5}, "", 0);
    auto& optimizer = Object::Make("Optimizer").Add<DrawCallOptimizer>();
    const auto& merged = *optimizer.Do(sources, "Merged", Material::Lit(), &parent).Get<MeshRenderer>();

    EXPECT_EQ(merged.Owner().Parent(), &parent);
    // Seven tiles have meshes, the first source having none: 7 * 2 triangles and 7 * 4 vertices,
    // hence 27 as the last index.
    EXPECT_EQ(merged.GetMesh()->TriangleCount(), 14);
    EXPECT_EQ(merged.GetMesh()->indices.back(), 27u);
    // The last tile stands at x 40 and reaches half a unit further. The parent at 5, 5, 5 must not
    // shift the result.
    EXPECT_AT(merged.WorldBounds().max, 40.5f, 0, 0.5f);
    EXPECT_EQ(merged.SharedMaterial()->GetTexture()->Width(), 3 * 8);
    // Vertices 0 to 19 belong to tiles a to e, four each; 20 to 23 are the second b. The last four
    // have no texture and are checked for a zero uv instead.
    for (int vertex = 0; vertex < 24; ++vertex) {
        EXPECT_EQ(TexelAtVertex(merged, vertex), Rgba(Shade(vertex < 20 ? vertex / 4 : 1))) << vertex;
    }
    EXPECT_EQ(merged.GetMesh()->vertices.back().uv, Vec2{});
    // By now the parent has the merged mesh of 14 triangles as its child, so 2 shows that Do takes
    // only the objects it is given, and that it manages without material, parent or textures.
    EXPECT_EQ(optimizer.Do({parent}, "No textures", nullptr, nullptr).Get<MeshRenderer>()->GetMesh()->TriangleCount(),
              2);
}

TEST(DrawCallOptimizer, AGridOfHelpersMergesWhatEachCellHolds) {
    ruvo::Run run;
    Object& tile = Tile({20, 0, 40}, "a", 1);
    tile.SetLayer(5);
    tile.Add<BoxCollider>();
    // This child gets neither the layer nor a collider; it has to come along with its parent,
    // giving 4 triangles in the merged mesh.
    Tile({}, "b", 2).SetParent(&tile);
    auto& mother = Object::Make("Mother").Add<DrawCallOptimizerMother>();
    mother.prefab = {"Cell", [](Object& cell) {
                         cell.Add<BoxCollider>().AsTrigger();
                         cell.Add<DrawCallOptimizer>();
                         cell.Add<DrawCallOptimizerHelper>().layer = LayerBit(5);
                     }};
    mother.radius = 10;
    mother.parentCount = 2;
    mother.childCount = 3;
    mother.parent = Object::Make("Results");
    mother.isChildern = mother.isStart = true;
    run.Advance(0.1);

    // Two rows of three cells, spaced by twice the radius: the last one stands at (2 - 1) * 20 and
    // (3 - 1) * 20, right on the tile. The other five find nothing and must leave no empty result.
    ASSERT_EQ(mother.list.size(), 6u);
    EXPECT_AT(mother.list.back()->Owner().Position(), 20, 0, 40);
    ASSERT_EQ(mother.parent->ChildCount(), 1);
    EXPECT_EQ(mother.parent->GetInChildren<MeshRenderer>()->GetMesh()->TriangleCount(), 4);
    mother.isClear = true;
    run.Frame();
    EXPECT_EQ(mother.Owner().ChildCount(), 0);
}

TEST(CombineChildrenToOneBatch, ReplacesItsChildrenWhereTheyStood) {
    ruvo::Run run;
    Object& root = Object::Make("Root");
    root.SetPosition({100, 0, 0});
    // The tiles get their world positions before the parent, and the root stands at x 100. The
    // centre of 5 expected below shows that the merge keeps world places. They also share a name
    // but differ in shade, and here each must keep its own picture.
    for (int i = 0; i < 3; ++i) Tile({5.0f * i, 0, 0}, "texture", i, 600).SetParent(&root);
    root.Add<CombineChildrenToOneBatch>().CreateMeshCollider = true;
    run.Advance(0.1);

    const auto& combined = *root.Get<MeshRenderer>();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_AT(combined.WorldBounds().Center(), 5, 0, 0);
    // Two pictures of 600 side by side would already need 1200, so the sources have to be shrunk
    // to stay within 1024.
    EXPECT_LE(combined.SharedMaterial()->GetTexture()->Width(), 1024);
    for (int vertex = 0; vertex < 12; ++vertex) EXPECT_EQ(TexelAtVertex(combined, vertex), Rgba(Shade(vertex / 4)));
    // Aims at the third tile, which spans x 9.5 to 10.5. The 0.2 in z keeps the ray off the
    // diagonal where the tile's two triangles meet.
    EXPECT_TRUE(Physics::Raycast({10, 5, 0.2f}, -kUp, 10));
}

Object& WithPoints(int count) {
    Object& object = Tile({}, "", 0);
    for (int i = 0; i < count; ++i) object.AddChild("Point");
    return object;
}

const RayHit kFlatGround{.point = {}, .normal = kUp};

TEST(ObjectPosition, ChainsSegmentsEndToEndWithStretchedColliders) {
    ruvo::Run run;
    auto& tool = Object::Make("Tool").Add<ObjectPosition>();
    tool.collider_offset_Y = 4.4f;
    tool.materials_1 = {Material::Lit(), Material::Lit()};
    Object &group = Object::Make("Fence"), &first = WithPoints(2), &second = WithPoints(2), &post = WithPoints(0);
    auto& box = Object::Make("Box").Add<BoxCollider>();

    tool.AddPrefab(first, {}, &group, kFlatGround, nullptr, nullptr);
    EXPECT_AT(first.Position(), 5, 0, 5);
    // The overload without a group only previews. The post and the box are handed over here alone,
    // yet they must follow the commit that comes next.
    tool.AddPrefab(second, {30, 0, 0}, kFlatGround, &post, &box.Owner());
    EXPECT_EQ(tool.lastPoint, first.Child(1)) << "a preview commits nothing";
    tool.AddPrefab(second, {10, 0, 0}, &group, kFlatGround, nullptr, nullptr);

    // The second segment starts at the first one's end, x 5, and ends at x 15. The box is
    // therefore 10 long and centred at x 10.
    EXPECT_AT(second.Child(0)->Position(), 5, 0, 5);
    EXPECT_AT(post.Position(), 15, 0, 5);
    EXPECT_AT(box.size, 1, 4.4f, 10);
    EXPECT_AT(box.Owner().TransformPoint(box.center), 10, 2, 5);
    EXPECT_TRUE(second.IsUnder(tool.Owner()));
    tool.ChangeMaterial_1();
    // Only materials_1 has been filled, so this call must leave the choice of the previous one in
    // place.
    tool.ChangeMaterial_2();
    EXPECT_EQ(second.Get<MeshRenderer>()->materials, std::vector{tool.materials_1[1]});

    // The group stands at the origin: a distance of 5 is not inside the radius, a distance of 4
    // is.
    tool.RemoveObjects({5, 0, 0});
    EXPECT_EQ(tool.GetAllChildren().size(), 1u) << "the group is exactly one radius away";
    tool.RemoveObjects({4, 0, 0});
    EXPECT_TRUE(tool.GetAllChildren().empty());
}

TEST(ObjectPosition, PlacesThePointsOfOneObjectInTurn) {
    ruvo::Run run;
    auto& tool = Object::Make("Tool").Add<ObjectPosition>();
    tool.multiPoint = true;
    // Without a radius the points land at the very x asked for, not shifted by 5 as in the chain
    // above; posOffset then lifts them to y 1.
    tool.radius = 0;
    tool.posOffset = 1;
    Object& wire = WithPoints(4);
    for (const float x : {0.0f, 8.0f}) {
        tool.AddPrefab(wire, {x, 0, 0}, kFlatGround, nullptr, nullptr);
        // The tool does not move on by itself: its caller steps the index after each placement.
        ++tool.multy_index;
    }
    EXPECT_AT(wire.Child(0)->Position(), 0, 1, 0);
    EXPECT_AT(wire.Child(3)->Position(), 8, 1, 0);
}

TEST(ObjectManagerCircle, ScattersWithinItsRadiusAndStepsItsAngleRound) {
    ruvo::Run run;
    auto& tool = Object::Make("Tool").Add<ObjectManagerCircle>();
    tool.singlePrefab = false;
    tool.randomScale = true;
    tool.scaleValue = {1, 2};
    tool.ChangeDegree();
    // Place and scale are random, so the checks are repeated. The drawn 1 to 2 is added to the
    // bush's own scale of 1, which gives 2 to 3; one ChangeDegree beforehand gives the 45 degrees.
    for (int i = 0; i < 20; ++i) {
        Object& bush = Object::Make("Bush");
        tool.AddPrefab(bush, {}, kFlatGround);
        tool.AddPrefab(bush, {}, &Object::Make("Group"), kFlatGround);
        EXPECT_LE(Length(bush.Position()), 5);
        EXPECT_NEAR(bush.Scale().x, 2.5f, 0.5f);
        EXPECT_NEAR(bush.Euler().y, 45, 0.01f);
    }
    for (const Degree last : {Degree::TF, Degree::TSix}) {
        tool.degree = last;
        tool.ChangeDegree();
        EXPECT_EQ(tool.degreeOffset, 0);
    }
}

TEST(SceneHelpers, SnapMountAndCopy) {
    ruvo::Run run;
    Object& parent = Object::Make("Parent");
    auto& helper = parent.AddChild("Ground").Add<RemoveColliderHelper>();
    helper.Owner().Add<BoxCollider>(Vec3{9, 2, 9});
    helper.isStart = true;
    auto& mount = parent.Add<Ediiiiiiiiiiiiit>();
    mount.temp = true;
    // Two places but one tyre, and the second place has no wheel: the mounting has to stop where
    // its lists do.
    mount.pos = {Tile({1, 7, 0}, "", 0), Object::Make("Place without a wheel")};
    mount.prefab = {Object::Make("Tyre")};
    run.Advance(0.1);
    auto& snap = parent.Add<SnapToTrain>();
    snap.lists = {mount.pos[0]};
    snap.mask = kAllLayers;
    // Has to follow the mounting, so that the wheel is already a child and comes down with its
    // place. The box is 2 high around the origin, so its top is at y 1.
    snap.SetPosition();

    EXPECT_AT(parent.Get<BoxCollider>()->size, 9, 2, 9);
    EXPECT_AT(mount.pos[0]->Find("Wheels")->Position(), 1, 1.1f, 0);
}

TEST(SceneHelpers, CopyItemsAsFarAsBothListsReach) {
    ruvo::Run run;
    const auto item = [](int id) -> Acc_Item& {
        Object& object = Object::Make("Item", nullptr, false);
        for (int i = 0; i < 2; ++i) object.AddChild("Picture").Add<ui::Image>().sprite = ui::LazySprite({});
        auto& entry = object.Add<Acc_Item>();
        entry.id = entry.type = entry.classes = id;
        return entry;
    };
    auto& copier = Object::Make("Copier").Add<CopyCustomizeDataHeler>();
    // Two sources for one target: the second source has no partner and is left out.
    copier.orginal = {item(3), item(2)};
    copier.New = {item(0)};
    copier.isStart = copier.needImage = true;
    run.Frame();

    const Acc_Item &from = *copier.orginal[0], &to = *copier.New[0];
    EXPECT_EQ(std::tuple(to.id, to.type, to.classes), std::tuple(3, 3, 3));
    // The pictures cross over: the target's second child takes the sprite of the source's first.
    EXPECT_EQ(to.Owner().Child(1)->Get<ui::Image>()->sprite, from.Owner().Child(0)->Get<ui::Image>()->sprite);
}

TEST(Probes, CycleProjectorsAndFallBackToTheWebPage) {
    ruvo::Run run;
    auto& layer = Object::Make("Layer").Add<ProjectorLayer>();
    layer.p = {Object::Make("0"), Object::Make("1"), Object::Make("2")};
    for (const int expected : {1, 2, 0, 1}) {
        // One frame pressed and one released make a single click. Only one of the two may advance
        // the projector, which wraps from 2 to 0.
        for (const bool down : {true, false}) {
            Input::Get().SetKey(Key::RightMouse, down);
            run.Frame();
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(IsShown(layer.p[i]), i == expected);
    }
    layer.Owner().Add<GameToken>().OpenApp();
    EXPECT_EQ(platform::OpenedLinks(), std::vector{platform::GetSettings().links.companionPage});
}

} // namespace
} // namespace ruvo
