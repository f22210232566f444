/*
 * Checks where map icons appear by projecting them through the map's camera. The fixture builds
 * the map in a frame and ties it to a car; the tests then move or turn that car, run frames and
 * read the icons' places. The last test covers a second way of marking, in which images on a panel
 * are placed by their anchors and vanish with the objects they mark.
 */
#include "game/world/MiniMap.h"

#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/world/MiniMap_Icons.h"
#include "game/world/MiniMap_Object.h"
#include "scenes/driving/MiniMapBuilder.h"

namespace ruvo {
namespace {

struct MiniMapTest : testing::Test {
    ruvo::Run run;
    Object& frame = Object::Make("Frame");
    Object& car = Object::Make("Car");

    MiniMapTest() {
        frame.Add<ui::Rect>();
        scenes::BuildMiniMap(frame);
        MiniMap::ins()->Initialize(&car);
    }

    Object& At(Vec3 position) {
        Object& object = Object::Make("Marked");
        object.SetPosition(position);
        return object;
    }

    /// Metres to the right and up from the middle of the map.
    static Vec2 OnMap(const MiniMap_Icons& icon) {
        const Camera& camera = *MiniMap::ins()->cam;
        const Vec3 seen = camera.WorldToViewport(icon.Owner().Position());
        EXPECT_TRUE(seen.z > camera.nearClip && seen.z < camera.farClip);
        // The viewport runs from 0 to 1 with its middle at 0.5, and its height covers twice the
        // orthographic size. With a size of 100, a viewport x of 0.75 gives 0.25 * 200 = 50 m to
        // the right. Using one factor for both axes relies on a square view.
        return Vec2{seen.x - 0.5f, seen.y - 0.5f} * (2 * camera.orthographicSize);
    }
};

TEST_F(MiniMapTest, TurnsWithTheCarAndKeepsFarMarkersOnTheRim) {
    const MiniMap_Icons &own = scenes::AddCarMapIcon(car), &near = scenes::AddMapIcon(At({100, 0, 200})),
                        &far = scenes::AddMapIcon(At({600, 0, 0}));
    car.SetPosition({100, 0, 0});
    run.Advance(0.1);
    EXPECT_LT(Distance(OnMap(near), {0, 200}), 0.1f);
    // The marker is 500 m to the right of the car and is held at 330 m, the rim.
    EXPECT_LT(Distance(OnMap(far), {330, 0}), 0.1f);

    // Heading east, up a slope and high above the street
    car.SetPose({100, 40, 0}, Quat::FromEuler(-20, 90, 10));
    run.Advance(5);
    EXPECT_LT(Length(OnMap(own)), 0.1f);
    // Facing east, the car has north on its left, so the marker 200 m north moves to the left side
    // and the eastern one to the top. The slope and the height must not shift either.
    EXPECT_LT(Distance(OnMap(near), {-200, 0}), 0.1f);
    EXPECT_LT(Distance(OnMap(far), {0, 330}), 0.1f);
    for (const MiniMap_Icons* upright : {&own, &far}) EXPECT_LT(AngleBetween(upright->Owner().Up(), kRight), 0.5f);
}

TEST_F(MiniMapTest, AChasingPoliceIconFlashesRed) {
    MiniMap_Icons& police = scenes::AddCarMapIcon(At({}));
    police.isCop = true;
    // Runs all 100 frames and remembers whether any was clearly red, since a flashing icon may be
    // blue in any single frame.
    const auto everRed = [&] {
        bool red = false;
        for (int i = 0; i < 100; ++i) {
            run.Frame();
            red = red || police.icon->color.r > police.icon->color.b + 0.3f;
        }
        return red;
    };
    run.Frame();
    // Being a cop is not enough to flash; that starts with the call to Cop below.
    EXPECT_FALSE(everRed());
    police.Cop("2");
    EXPECT_TRUE(everRed());
}

TEST_F(MiniMapTest, ImagesOnAPanelFollowTheirOwnersAndLeaveWithThem) {
    auto& controller = frame.Add<MiniMap_Object_Controller>();
    controller.mapCamera = MiniMap::ins()->cam;
    controller.Initialize(&car);
    MiniMap::ins()->SetCamerasize(100);
    auto& pin = ui::AddRect(frame, "Pin", ui::Center(0, 0, 20, 20)).Add<ui::Image>();
    Object* owners[] = {&At({50, 0, 50}), &At({}), &At({-900, 0, 0})};
    for (Object* owner : owners) owner->Add<MiniMap_Object>().img = pin;
    run.Frame();
    const auto& entries = MiniMap_Object_Controller::objects();
    // Kept apart from the list, because the entry goes when its owner is destroyed and the third
    // owner then moves up to index 1.
    const Ref<ui::Image> second = entries[1].icon;
    owners[1]->Destroy();
    run.Advance(0.1);

    EXPECT_FALSE(second);
    ASSERT_EQ(entries.size(), 2u);
    // The view reaches 100 m each way, so 50 m east is 0.5 + 50 / 200 = 0.75. The vertical anchor
    // counts downwards, which makes 50 m north 0.25. The owner 900 m to the west is held at the
    // edge, 0.
    EXPECT_LT(Distance(ui::RectOf(*entries[0].icon).place.anchorMin, {0.75f, 0.25f}), 1e-3f);
    EXPECT_LT(Distance(ui::RectOf(*entries[1].icon).place.anchorMin, {0, 0.5f}), 1e-3f);
}

} // namespace
} // namespace ruvo
