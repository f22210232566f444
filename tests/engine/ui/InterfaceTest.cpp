/*
 * Lays out small interfaces, feeds them pointer and key events, and checks boxes, values and the
 * order in which buttons report. The fixture owns the Run, one canvas and a log into which each
 * button made by AddButton writes its name and event. Down, Move and Up each pass one event to the
 * input and run a frame, so every step has been handled before the next. Layout is read straight
 * after a change, without a frame between, because callers may rely on that.
 */
#include <gmock/gmock.h>

#include "engine/core/Run.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Ui.h"

namespace ruvo::ui {
namespace {

using testing::ElementsAre;

// The members are built in the order they are declared: the canvas is an object of the scene, so
// the Run has to come before it and outlive it.
class InterfaceTest : public testing::Test {
protected:
    // At this size a canvas unit is one pixel, so the tests can use the same numbers for layout
    // and for touches.
    InterfaceTest() { Screen::Get() = {1920, 1080}; }

    /// Writes its events into `log`.
    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        auto& button = AddRect(parent, name, place).Add<Button>();
        // Each handler keeps its own copy of the name, as it runs long after the argument is gone.
        button.onDown.Add([this, name] { log.push_back(name + " down"); });
        button.onUp.Add([this, name] { log.push_back(name + " up"); });
        button.onClick.Add([this, name] { log.push_back(name + " click"); });
        return button;
    }

    /// A window 200 high onto ten buttons of 100.
    ScrollList& AddList() {
        auto& list = AddRect(canvas, "List", TopLeft(0, 0, 300, 200)).Add<ScrollList>();
        RectOf(list).clips = true;
        // The content is as high as its buttons, 10 times 100, and the window shows 200 of it, so
        // the list scrolls from 0 to 800.
        Object& content = AddRect(list.Owner(), "Content", TopBand(0, kFit));
        content.Add<Layout>(Layout::Kind::Column);
        list.content = RectOf(content);
        for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), Item(0, 100));
        return list;
    }

    void Down(Vec2 at, int finger = 0) { Input::Get().PointerDown(finger, at), run.Frame(); }
    void Move(Vec2 to, int finger = 0) { Input::Get().PointerMove(finger, to), run.Frame(); }
    void Up(Vec2 at, int finger = 0) { Input::Get().PointerUp(finger, at), run.Frame(); }
    void Tap(Vec2 at) { Down(at), Up(at); }

    ruvo::Run run;
    Object& canvas = MakeCanvas("Canvas", 0);
    std::vector<std::string> log;
};

TEST_F(InterfaceTest, AnchorsFollowTheAspectOfTheScreen) {
    const Rect& corner = RectOf(AddRect(canvas, "Corner", BottomRight(40, 20, 200, 100)));
    // The canvas shows at least 1920 by 1080 units and grows along the longer side: 1280 by 720
    // gives just that, 960 by 720 gives 1920 by 1440, and 1260 by 540 gives 2520 by 1080. With
    // margins of 40 and 20 the left edge is at 1920 - 40 - 200 = 1680 and the top at 1080 - 20 -
    // 100 = 960.
    const std::pair<Vec2, Box> cases[] = {{{1280, 720}, {1680, 960, 200, 100}},
                                          {{960, 720}, {1680, 1320, 200, 100}},
                                          {{1260, 540}, {2280, 960, 200, 100}}};
    for (const auto& [pixels, box] : cases) {
        Screen::Get() = {static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
        EXPECT_NEAR(Distance(corner.Center(), box.Center()), 0, 0.01f);
    }
}

TEST_F(InterfaceTest, RowsAnswerAtOnceAfterAChangeEvenWhenHidden) {
    Object& row = AddRect(canvas, "Row", TopLeft(0, 0, 1000, 100));
    row.Add<Layout>(Layout::Kind::Row, 10.0f);
    row.SetActive(false);
    Object& fixed = AddRect(row, "Fixed", Item(200));
    Object& gone = AddRect(row, "Gone", Item(300));
    const Rect& rest = RectOf(AddRect(row, "Rest", Grow()));
    // Two fixed items and two gaps take 200 + 10 + 300 + 10 = 520 of the 1000, and the growing
    // item gets the other 480.
    EXPECT_EQ(rest.CanvasBox(), (Box{520, 0, 480, 100}));
    gone.SetActive(false);
    // Now last in the row, the fixed item leaves the growing one at the start, with 1000 - 200 -
    // 10 = 790. The hidden item takes neither width nor a gap.
    fixed.SetSiblingIndex(2);
    EXPECT_EQ(rest.CanvasBox(), (Box{0, 0, 790, 100}));
}

TEST_F(InterfaceTest, TheTopmostCanvasTakesThePress) {
    // The dialog is made before the canvas `Later`, yet lies above it: its higher number counts,
    // not its age.
    Object& dialog = MakeCanvas("Dialog", 5);
    RectOf(dialog).blocksPointer = true;
    AddButton(MakeCanvas("Later", 1), "under", Fill());
    AddButton(dialog, "ok", TopLeft(0, 0, 100, 100));
    // This tap misses the dialog's button. The dialog blocks the pointer all the same, so the
    // button that fills the canvas below hears nothing.
    Tap({500, 500});
    Tap({50, 50});
    EXPECT_THAT(log, ElementsAre("ok down", "ok up", "ok click"));
    // The covered button is still listed as shown, but marked as out of reach.
    EXPECT_FALSE(ShownControls()[0].reachable);
}

TEST_F(InterfaceTest, EachFingerKeepsItsControlUntilItLifts) {
    AddButton(canvas, "gas", TopLeft(0, 0, 100, 100));
    AddButton(canvas, "left", TopLeft(200, 0, 100, 100));
    Down({50, 50}, 1);
    Down({250, 50}, 2);
    // Finger 1 slides onto a button that finger 2 is holding. It still belongs to `gas`, so
    // lifting it there releases `gas` without a click and leaves `left` pressed.
    Move({250, 50}, 1);
    Up({250, 50}, 1);
    Up({250, 50}, 2);
    EXPECT_THAT(log, ElementsAre("gas down", "left down", "gas up", "left up", "left click"));
}

TEST_F(InterfaceTest, AHeldButtonThatGoesAwayIsReleasedWithoutAClick) {
    Button& button = AddButton(canvas, "hold", Fill());
    // The removal by Destroy has to come last, since the button cannot be used in a further round
    // after it.
    const std::function<void()> removals[] = {[&] { button.interactable = false; }, [&] { SetShown(&button, false); },
                                              [&] { button.Owner().Destroy(); }};
    for (const auto& remove : removals) {
        // Undoes what the previous round switched off.
        button.interactable = true;
        SetShown(&button, true);
        log.clear();
        Down({50, 50});
        remove();
        run.Frame();
        Up({50, 50});
        EXPECT_THAT(log, ElementsAre("hold down", "hold up"));
    }
}

TEST_F(InterfaceTest, AListTakesADragFromItsButtonsAndCoastsToItsEnd) {
    ScrollList& list = AddList();
    // A height of 150 falls on button 1. The drag of 150 upward takes the press away from it, so
    // it is released without a click.
    Down({50, 150});
    for (const float y : {100.0f, 50.0f, 0.0f}) Move({50, y});
    Up({50, 0});
    EXPECT_THAT(log, ElementsAre("1 down", "1 up"));
    EXPECT_GE(list.Scroll(), 150);
    // The list was let go while moving and must roll on by itself, stopping exactly at its end.
    run.Advance(3);
    EXPECT_EQ(list.Scroll(), 800);
}

TEST_F(InterfaceTest, WhatIsScrolledAwayIsNotPressedUntilItIsBroughtIntoView) {
    AddList();
    // Button 7 would lie here, between 700 and 800, but the window ends at 200.
    Tap({50, 750});
    EXPECT_TRUE(log.empty());
    // The list itself comes first among the controls, so index 8 is button 7. It is looked up anew
    // each time, because its point changes as the list scrolls.
    const auto seventh = [] { return ShownControls()[8]; };
    EXPECT_FALSE(seventh().reachable);
    ScrollIntoView(*seventh().control);
    Tap(seventh().point);
    EXPECT_THAT(log, testing::Contains("7 click"));
}

TEST_F(InterfaceTest, CodeFiresChangeHandlersOnlyForADifferentValue) {
    auto& slider = AddRect(canvas, "Slider").Add<Slider>();
    auto& dropdown = AddRect(canvas, "Dropdown").Add<Dropdown>();
    auto& field = AddRect(canvas, "Field").Add<TextField>();
    dropdown.SetOptions({"a", "b"});
    int changes = 0;
    slider.onChanged.Add([&](float) { ++changes; });
    dropdown.onChanged.Add([&](int) { ++changes; });
    field.onChanged.Add([&](const std::string&) { ++changes; });
    // The second round sets the same values again, and the count has to stay at 3.
    for (int round = 0; round < 2; ++round) {
        slider.SetValue(0.15f);
        dropdown.SetValue(1);
        field.SetValue("x");
        EXPECT_EQ(changes, 3);
    }
    EXPECT_EQ(slider.Value(), 0.15f);
}

TEST_F(InterfaceTest, AFieldCountsCharactersAndHasTheKeyboardOnlyWhileShown) {
    auto& field = AddRect(canvas, "Field").Add<TextField>();
    field.maxLength = 4;
    Tap({50, 50});
    // Nine characters are typed and four are kept, counted as letters and not as bytes: each of
    // these letters takes two bytes in UTF-8. Backspace then removes one whole letter and leaves
    // three.
    Input::Get().Type("سلام دنیا");
    run.Frame();
    Input::Get().SetKey(Key::Backspace, true);
    run.Frame();
    EXPECT_EQ(field.Value(), "سلا");
    EXPECT_TRUE(Input::Get().typing);

    SetShown(&field, false);
    // Focusing a hidden field must not take the keyboard.
    field.Focus();
    run.Frame();
    EXPECT_FALSE(Input::Get().typing);
}

TEST_F(InterfaceTest, AnimatorsRunInAPauseRestartWhenShownAndRestWhenHidden) {
    float posed = -1;
    auto& animator = canvas.Add<Animator>();
    animator.AddState("in", 1, [&](float t) { posed = t; }).AddState("out", 2, {});
    animator.defaultState = "in";
    // Game time stands still, yet the animator goes on. After 1.5 seconds of a state that lasts 1,
    // the pose is held at 1 while the progress runs past it.
    Time::SetScale(0);
    run.Advance(1.5);
    EXPECT_EQ(posed, 1);
    EXPECT_GT(animator.Progress(), 1.4f);

    canvas.SetActive(false);
    // Played while hidden, the new state is not taken up.
    animator.Play("out");
    EXPECT_EQ(animator.State(), "in");
    EXPECT_EQ(animator.Length(), 0);
    // Showing the canvas starts the default state over and poses it at once, before any frame.
    canvas.SetActive(true);
    EXPECT_EQ(posed, 0);
}

} // namespace
} // namespace ruvo::ui
