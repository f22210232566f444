#include <gtest/gtest.h>

#include "app/Display.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/gameplay/Driving.h"
#include "game/gameplay/RacerData.h"
#include "game/world/CarsCanvas.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo::driving {
namespace {

/// Where a shown object of the interface lies, in window pixels.
ui::Box PixelsOf(const Object& object) {
    ui::Box box;
    ui::Interface::Get().VisitShown([&](const ui::ShownRect& shown) {
        if (&shown.rect.Owner() == &object) box = shown.Bounds();
    });
    const float scale = ui::CanvasScale();
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

/// How many pixels of the box two pictures of the same moment tell apart.
int Differing(const Image& a, const Image& b, const ui::Box& box) {
    int differing = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
            const Rgba p = a.At(x, y), q = b.At(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    return differing;
}

// A rider's name label that passes behind the minimap is hidden by it, as by the rest of the interface.
TEST(LabelsUnderHud, NothingReadsThroughTheMinimap) {
    Session game{{.player = R"({"km": 30})"}};
    game.WaitForMenu();
    game.Do("tap Play \n wait 1 \n tap ModeOnline");
    ASSERT_TRUE(game.WaitUntil([] { return SpawnCar::PlayerController() != nullptr; }, 10));
    Traffic_CarSpawner::ins()->StopFind();
    Object& rider = *SpawnCar::ins()->opponents[0];
    CarsCanvas& label = *rider.Get<RacerData>()->canvas;
    Vec3 place;
    game.beforeFrame.Add([&] {
        rider.SetPose(Car().Owner().TransformPoint(place), Car().Owner().Rotation());
        rider.Get<Rigidbody>()->SetVelocity(Car().RB()->Velocity());
    });
    game.Wait(2.5);
    ASSERT_TRUE(IsShown(label.canvas));
    label.SetName("WWWWWWWW");

    // Ahead on the left, and held up where its label stands behind the map.
    const ui::Box map = PixelsOf(*Scenes::Find("MiniMapFrame")).Inset(40);
    const auto behindTheMap = [&] {
        const Vec3 seen = Camera::Main()->WorldToViewport(label.nameTxt->Owner().Position());
        return map.Contains(Vec2{seen.x, 1 - seen.y} * ui::CanvasSize() * ui::CanvasScale());
    };
    for (float up = 0; up < 5 && !behindTheMap(); up += 0.5f) {
        for (float left = 3; left < 9 && !behindTheMap(); left += 0.5f) {
            place = {-left, up, 2};
            game.Wait(0.1);
        }
    }
    ASSERT_TRUE(behindTheMap());

    // Pictures of one moment, with and without the name, and with and without the interface over it.
    const auto picture = [&game, &label](const std::string& name, bool hud) {
        label.SetName(name);
        SetShown(Scenes::Find("Hud"), hud);
        game.Display().Draw();
        return game.Display().renderer.ReadPixels();
    };
    EXPECT_GT(Differing(picture("WWWWWWWW", false), picture("", false), map), 200) << "the name is behind the map";
    EXPECT_EQ(Differing(picture("WWWWWWWW", true), picture("", true), map), 0);
}

} // namespace
} // namespace ruvo::driving
