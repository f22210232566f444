// Draws the widget kit over the garage. RUVO_SPECIMEN=FILE.png keeps the picture, to look at after a change of theme.
#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenView.h"
#include "engine/ui/draw/Painter.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Showroom.h"

namespace ruvo::scenes {
namespace {

// Covers what text drawing has to get right: colour and size tags within a line, a right-to-left
// paragraph that wraps and sets its own height, both directions with digits in one line, and an
// amount beside a picture.
void AddTexts(Object& layer) {
    Object& column = kit::Column(kit::Panel(layer, "Texts", TopLeft(40, 40, 760, 520)), Fill(30), 16);
    kit::Label(column, "An <color=#C8FF2E>English</color> line, <size=48>large</size> and small", Item(0, 60),
               kit::kLabel.Left());
    kit::Label(column,
               "این یک بند فارسی است که در چند خط می‌شکند. خط اول باید "
               "بالا باشد، حروف به هم بچسبند و هر خط از راست به چپ "
               "خوانده شود تا به پایان برسد.",
               Item(0, kFit), kit::kBody.Sized(36).Natural());
    kit::Label(column, "با خرید <color=yellow>VIP</color> به مدت 30 روز 1,500 سکه بگیرید!", Item(0, 70),
               kit::kLabel.Sized(36).Natural());
    kit::Amount(column, art::CoinPicture(), "90,000", Item(0, 70), kit::kHeading);
}

// Returns the last button, whose place and colour the test looks up in the picture.
ui::Button& AddControls(Object& layer) {
    Object& column = kit::Column(kit::Panel(layer, "Controls", TopRight(40, 40, 560, 620)), Fill(40), 26);
    kit::Switch(column, "Switch", Item(0, 56), "Switch").SetOn(true);
    kit::Slider(column, "Slider", Item(0, 48)).SetValue(0.6f);
    kit::Dropdown(column, "Dropdown", Item(0, 80), {"English", "فارسی"});
    // A name as a player might type it, with a tag in it and letters that run from right to left.
    kit::Field(column, "Field", Item(0, 80), "Nickname").SetValue("<br>راننده");
    kit::Bar(column, Item(0, 22), kit::kInfo).SetFill(0.35f);
    kit::AnimatorOf(kit::Tab(column, "Tab", Item(0, 80), "TAB", "palette").Owner()).Play("1");

    Object& row = kit::Row(layer, BottomBand(40, kit::kButtonHeight), 28);
    kit::Button(row, "Back", Item(300), {"BACK", "arrow-left", kit::ButtonKind::Secondary});
    kit::PriceButton(row, "Buy", Item(300), art::GemPicture(), "300");
    kit::Button(row, "Video", Item(300), {"FREE", "movie", kit::ButtonKind::Video});
    kit::Button(row, "Locked", Item(300), {"LOCKED", "lock"}).interactable = false;
    return kit::Button(row, "Race", Item(300), {"RACE", "flag-checkered"});
}

TEST(KitSpecimen, ControlsAreDrawnOverTheSceneWhereTheyTakePresses) {
    // No session is started: the garage, the camera and the layer are put together by hand, so the
    // picture does not depend on a player's state.
    ruvo::Run run;
    BuildShowroom();
    Object& camera = Object::Make("Camera");
    camera.Add<Camera>();
    camera.SetPosition({4, 2, 6});
    camera.LookAt({0, 1, 0});
    Object& layer = kit::MakeLayer(nullptr, "Specimen", 0);
    AddTexts(layer);
    const ui::Button& race = AddControls(layer);
    // Runs some frames, so that the layout has given the widgets their places before they are
    // drawn and measured.
    run.Advance(0.1);

    OffscreenView view;
    ui::Painter painter;
    // Taken before the interface is painted, so that the two pictures differ only by what the
    // painter adds.
    const Image scene = view.Capture();
    painter.Draw();
    const Image picture = view.renderer.ReadPixels();
    if (const char* file = std::getenv("RUVO_SPECIMEN")) picture.SavePng(file);

    // Rects are in canvas units and pictures in pixels. At a scale of 0.5, a point at (800, 100)
    // would be looked up at pixel (400, 50).
    const Vec2 face = (RectOf(race).Center() + Vec2{0, 34}) * ui::CanvasScale();
    const Rgba pixel = picture.At(RoundToInt(face.x), RoundToInt(face.y));
    EXPECT_TRUE(pixel.g > 200 && pixel.b < 60) << "the accent button is not where its rect is";
    // A spot that no widget covers must keep the pixel of the bare scene.
    EXPECT_EQ(picture.At(700, 500), scene.At(700, 500));
    // The whole kit has to share draw calls; one for each letter or shape would go far beyond
    // this.
    EXPECT_LT(painter.LastStats().drawCalls, 40);
}

} // namespace
} // namespace ruvo::scenes
