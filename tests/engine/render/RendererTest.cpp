/*
 * Draws small scenes into an offscreen view and checks the colours found at chosen points of the
 * world. A Run is alive before any object is made, and a camera has to stand in the scene before
 * the first reading, because Seen projects its point through the main one. Seen draws a new
 * picture on every call, so a test can change a light, a setting or a texture between two readings
 * and compare them. Most checks compare a point with another point of the same scene or allow a
 * tolerance, since exact shades depend on the lighting.
 */
#include <gtest/gtest.h>

#include "art/MeshBuilder.h"
#include "art/sky/Sky.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Quality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace ruvo {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// The box's place is built into its vertices and the object itself is not moved. The returned
// reference lets a caller set flags such as isStatic before the first picture.
MeshRenderer& AddBox(Vec3 center, Vec3 size, MaterialPtr material) {
    art::MeshBuilder builder;
    builder.Box(center, size);
    return Object::Make("Box").Add<MeshRenderer>(builder.Build(), std::move(material));
}

// The position is set before LookAt, since the direction to `sight` depends on where the camera
// stands.
void AddCamera(Vec3 position, Vec3 sight) {
    Object& camera = Object::Make("Camera").Add<Camera>().Owner();
    camera.SetPosition(position);
    camera.LookAt(sight);
}

/// What the window shows at a point of the world.
Color Seen(OffscreenView& view, Vec3 point) {
    const Image image = view.Capture();
    // Viewport coordinates run from 0 to 1 with y upward, while image rows count from the top,
    // hence 1 - y. In a 320 by 180 picture the viewport point (0.25, 0.75) is column 80, row 45.
    // Nothing is clamped here, so the point has to be in view.
    const Vec3 at = Camera::Main()->WorldToViewport(point);
    return image.At(static_cast<int>(at.x * image.width), static_cast<int>((1 - at.y) * image.height)).ToColor();
}

TEST(Renderer, TheSunCastsNearAndFarShadowsUnlessTheyAreOff) {
    ruvo::Run run;
    OffscreenView view(320, 180);
    art::AddSky(12);
    AddCamera({0, 12, -12}, {0, 0, 30});
    const MaterialPtr grey = Material::Lit({0.6f, 0.6f, 0.6f});
    // The ground's top lies at y = 0, as the box is 2 high around -1. The small plate 5 above it
    // shades a spot near the camera, and the static slab 30 up shades one more than 100 away, so
    // both ends of the shadow range are covered.
    AddBox({0, -1, 0}, {900, 2, 900}, grey);
    AddBox({4, 5, 8}, {5, 0.1f, 5}, grey);
    AddBox({40, 30, 120}, {60, 1, 80}, grey).isStatic = true;

    // This point is beyond the ground's edge at z = 450 and high above it, so the pixel shows sky.
    const Color sky = Seen(view, {-200, 150, 1000});
    EXPECT_GT(sky.b, sky.r + 0.1f);
    // Open ground at the same height and depth as the shaded spot at x = 4, which makes it the
    // measure for every shadow below.
    const float sunlit = Seen(view, {-4, 0, 8}).g;
    EXPECT_LT(Seen(view, {4, 0, 8}).g, sunlit * 0.7f);
    EXPECT_LT(Seen(view, {40, 0, 110}).g, sunlit * 0.8f);
    // Too faint to see, as in the rain, they are gone; and back when the sun comes out.
    Light& sun = *Environment::Get().sun;
    sun.shadowStrength = 0.1f;
    EXPECT_NEAR(Seen(view, {4, 0, 8}).g, sunlit, 0.03f);
    sun.shadowStrength = 1;
    EXPECT_LT(Seen(view, {4, 0, 8}).g, sunlit * 0.7f);
    EXPECT_LT(Seen(view, {40, 0, 110}).g, sunlit * 0.8f);
    // The sun's shadow strength is still 1 here, so the quality setting alone has to remove the
    // shadow.
    Quality::Get().shadows = Quality::Shadows::Off;
    EXPECT_NEAR(Seen(view, {4, 0, 8}).g, sunlit, 0.03f);
}

TEST(Renderer, LampsAndHeadlightsLightTheirOwnSpots) {
    ruvo::Run run;
    OffscreenView view(320, 180);
    // Without ambient light, ground that no lamp reaches is exactly black, which the two equality
    // checks below rely on.
    Environment::Get().ambient = kBlack;
    AddCamera({0, 30, -20}, {});
    AddBox({0, -1, 0}, {200, 2, 200}, Material::Lit());
    auto& lamps = Object::Make("Lamps").Add<LampField>();
    // The lamp and the headlight stand 30 apart and the lamp reaches only 8, so neither reading
    // mixes the two lights.
    lamps.lamps = {{.position = {-15, 6, 0}, .color = kRed, .reach = 8, .halo = 0}};
    auto& headlight = Object::Make("Headlight").Add<Light>(Light::Type::Spot);
    // The headlight is not turned and shines toward +z: ground 7 ahead of it is green, ground 7
    // behind it stays black.
    headlight.Owner().SetPosition({15, 1, 0});
    headlight.color = kGreen;
    headlight.intensity = 4;

    EXPECT_GT(Seen(view, {-15, 0, 0}).r, 0.5f);
    EXPECT_GT(Seen(view, {15, 0, 7}).g, 0.4f);
    EXPECT_EQ(Seen(view, {15, 0, -7}), kBlack);
    // The same point was red a moment ago, so the black now shows that its light came from the
    // lamps alone.
    lamps.Owner().SetActive(false);
    EXPECT_EQ(Seen(view, {-15, 0, 0}), kBlack);
}

TEST(Renderer, AMirrorFloorShowsWhatStandsOnIt) {
    ruvo::Run run;
    OffscreenView view(320, 180);
    AddCamera({0, 2, -8}, {});
    // The floor is black, so red seen in it can only be a reflection.
    const MaterialPtr floor = Material::Lit(kBlack, 1);
    floor->SetKeyword("_MIRROR", true);
    AddBox({0, -1, 0}, {40, 2, 40}, floor);
    AddBox({2, 1, 0}, {2, 2, 0.1f}, Material::Make(Shading::Unlit, kRed));

    // (2, -1, 0) is the mirror image of the wall's centre at height 1. The line from the camera
    // toward it meets the floor near (1.3, 0, -2.7) and is thrown back up at the wall; on the side
    // of x = -2 there is no wall to meet.
    EXPECT_GT(Seen(view, {2, -1, 0}).r, 0.4f);
    EXPECT_LT(Seen(view, {-2, -1, 0}).r, 0.1f);
}

/// A wet road mirrors the picture: at first the one being drawn, then the one before, and the same either way.
TEST(Renderer, AWetRoadMirrorsWhatStandsOnItFromTheFirstPictureOn) {
    ruvo::Run run;
    OffscreenView view(320, 180);
    art::AddSky(15);
    AddCamera({0, 2, -8}, {0, 0, 4});
    const MaterialPtr road = Material::Make(Shading::Road, {0.3f, 0.3f, 0.3f});
    road->SetFloat("_GlossMapScale", 0.9f);
    AddBox({0, -1, 0}, {40, 2, 40}, road);
    AddBox({2, 2, 6}, {3, 4, 0.1f}, Material::Make(Shading::Unlit, kRed));

    // Seen from height 2 and 11 away, the ray that strikes the road under the wall rises again to
    // about 0.55 by z = 6, where it meets the wall. The other ray gets there near x = -3.8, well
    // past the wall's edge at 0.5.
    const Vec3 underWall{2, 0, 3}, aside{-3, 0, 3};
    std::vector<Color> seen;
    // Each call draws one picture, so the first entry has no picture before it and the later two
    // have.
    for (int picture = 0; picture < 3; ++picture) seen.push_back(Seen(view, underWall));
    const Color beside = Seen(view, aside);
    for (const Color& mirrored : seen) {
        EXPECT_GT(mirrored.r, beside.r + 0.05f);
        EXPECT_NEAR(mirrored.r, seen[0].r, 0.03f);
    }
}

// A texture edit passes through two drawings before it is read: the second camera sees the edited
// sprite and draws it into its target, and the monitor shows that target to the first camera. A
// vertical flip in one of them would move the coloured quarter down.
TEST(Renderer, TexturesStandUprightAndFollowEditsTargetsAndNewWindows) {
    ruvo::Run run;
    AddCamera({0, 0, -2}, {});
    const TexturePtr texture = Texture::Make(Image(8, 8, kBlack));
    auto& original = Object::Make("Original").Add<SpriteRenderer>();
    original.sprite = texture;
    original.Owner().SetPosition({0, 0, -99});
    auto& second = Object::Make("Second camera").Add<Camera>();
    second.Owner().SetPosition({0, 0, -100});
    second.orthographic = true;
    second.orthographicSize = 0.5f;
    // One texture is both what the second camera draws into and what the monitor shows.
    Object::Make("Monitor").Add<SpriteRenderer>().sprite = second.target = Texture::Target(32, 32);

    for (int window = 0; window < 2; ++window) {
        // The textures are older than both windows, so the second round checks that they still
        // work, edits included, once the first window is gone.
        OffscreenView view(160, 90);
        for (const Color color : {kRed, kGreen}) {
            // This fills a quarter of the 8 by 8 image, starting at row 0, which is the top; it
            // has to appear at the upper left of the monitor.
            texture->Edit().Fill(0, 0, 4, 4, color);
            const Color topLeft = Seen(view, {-0.25f, 0.25f, 0});
            EXPECT_NEAR(topLeft.r, color.r, 0.1f);
            EXPECT_NEAR(topLeft.g, color.g, 0.1f);
        }
        EXPECT_LT(Seen(view, {-0.25f, -0.25f, 0}).g, 0.2f);
    }
}

TEST(Renderer, SpeedSmearsThePictureTowardItsEdgesAndSparesTheMiddle) {
    // Pixels of a row through the middle of the picture that are neither of two walls' colours, near one of x.
    const auto blurred = [](const Image& image, float x) {
        int mixed = 0;
        const int y = image.height / 2, from = static_cast<int>(x * static_cast<float>(image.width));
        // Looks at up to 60 columns and stays inside the picture: at a width of 640, x = 0.1 gives
        // columns 34 to 93.
        for (int column = Max(from - 30, 0); column < Min(from + 30, image.width); ++column) {
            const Color seen = image.At(column, y).ToColor();
            // Each wall has either red or green and none of the other, so a pixel with both is a
            // blend. The comparison adds 1 or 0.
            mixed += seen.r > 0.1f && seen.g > 0.1f;
        }
        return mixed;
    };
    for (const bool outdoors : {true, false}) {
        SCOPED_TRACE(outdoors ? "outdoors" : "indoors");
        // A new Run for each round, so that the indoor scene holds nothing of the outdoor one.
        ruvo::Run run;
        OffscreenView view(640, 360);
        if (outdoors) art::AddSky(12);
        // The walls meet at x = 0 with their front faces at z = 19.5, which is the seam that
        // `split` follows through the picture.
        AddBox({-50, 0, 20}, {100, 100, 1}, Material::Make(Shading::Unlit, kRed));
        AddBox({50, 0, 20}, {100, 100, 1}, Material::Make(Shading::Unlit, kGreen));
        AddCamera({0, 0, 0}, {0, 0, 20});
        Camera& camera = *Camera::Main();
        const auto split = [&] { return camera.WorldToViewport({0, 0, 19.5f}).x; };

        const int middle = blurred(view.Capture(), split());
        // Moving sideways without turning shifts the seam to the left edge of the picture.
        camera.Owner().SetPosition({16, 0, 0});
        const float nearEdge = split();
        // If the seam were not near the edge, the counts below would say nothing about the edges.
        ASSERT_LT(nearEdge, 0.15f);
        const int edge = blurred(view.Capture(), nearEdge);
        camera.streak = 0.03f;
        EXPECT_GT(blurred(view.Capture(), nearEdge), edge + 6) << "the edges rush past";
        // The streak stays switched on; only the seam returns to the middle, where hardly a pixel
        // more may be blended than at rest.
        camera.Owner().SetPosition({0, 0, 0});
        EXPECT_LE(blurred(view.Capture(), split()), middle + 1) << "what it heads for stays sharp";
    }
}

} // namespace
} // namespace ruvo
