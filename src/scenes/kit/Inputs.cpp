/*
 * Builds the kit's switch, slider, dropdown, text field and scrolling lists. Each input is an
 * object with an engine component on it, to which the builder hands the shapes and labels it works
 * with, such as two faces or a fill and a handle. The rows of a dropdown are left to BuildOptions,
 * which the component holds as a callback. The scrolling lists share Window, the clipped frame,
 * and Scrolled, which ties the laid-out content to it.
 */
#include "scenes/kit/Inputs.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "game/playerdata/LH.h"

namespace ruvo::scenes::kit {
namespace {

constexpr ui::ImageLook kInputGround{
    .color = kWell.color, .radius = 14, .border = 2, .borderColor = kWhite.WithAlpha(0.2f)};
constexpr ui::ImageLook kKnob{.color = kWhite, .gradient = Color::Hex(0xD3DBEA), .radius = ui::kRound, .shadow = 8};
/// Room round a list's items for their halos and badges.
constexpr float kListPadding = 12;

// Draws one state of a switch whole, so Switch makes two faces for the toggle to choose from. The
// inset of 6 is also what a knob of 40 leaves above and below in a track of 52, (52 - 40) / 2.
Object& SwitchFace(Object& parent, bool on) {
    constexpr float kWidth = 96, kHeight = 52, kKnobSize = 40, kInset = 6;
    const ui::ImageLook track{
        .color = on ? kAccent : kWell.color, .radius = ui::kRound, .border = 2, .borderColor = kHairline};
    Object& face = Shape(parent, Right(0, 0, kWidth, kHeight), track).Owner();
    Shape(face, (on ? Right : Left)(kInset, 0, kKnobSize, kKnobSize),
          {.color = on ? kInk : kMuted, .radius = ui::kRound});
    return face;
}

// Reads the options and the value at the moment of the call. The list must come with a Layout
// already on it. If the value matches no index, no row is marked.
void BuildOptions(ui::Dropdown& dropdown, Object& list) {
    list.Add<ui::Image>(ui::ImageLook{
        .color = Color::Hex(0x1B2439), .radius = 14, .border = 2, .borderColor = kHairline, .shadow = 24});
    list.Get<ui::Layout>()->padding = {8, 8};
    for (int i = 0; i < Count(dropdown.Options()); ++i) {
        const bool chosen = i == dropdown.Value();
        const ui::ImageLook look{.color = chosen ? kAccent.WithAlpha(0.16f) : kClear, .radius = 10};
        ui::Button& option = Card(list, Format("{}Option{}", dropdown.Owner().name, i), Item(0, 68), look,
                                  Call(dropdown, &ui::Dropdown::Pick, i));
        Label(option.Owner(), dropdown.Options()[i], Fill(16, 0, 16, 0),
              kLabel.Left().Colored(chosen ? kAccent : kText));
    }
}

ui::ScrollList& Window(Object& parent, std::string name, const Place& place, bool horizontal) {
    Object& window = Group(parent, std::move(name), place);
    RectOf(window).clips = true;
    auto& list = window.Add<ui::ScrollList>();
    list.horizontal = horizontal;
    list.barColor = kWhite.WithAlpha(0.25f);
    return list;
}

// The window clips, so without this padding the halo of an item at the edge would be cut off. The
// content must have a Layout.
Object& Scrolled(ui::ScrollList& list, Object& content) {
    content.Get<ui::Layout>()->padding = {kListPadding, kListPadding};
    list.content = RectOf(content);
    return content;
}

} // namespace

ui::Toggle& Switch(Object& parent, std::string name, const Place& place, const Words& text) {
    Object& object = Group(parent, std::move(name), place);
    auto& toggle = object.Add<ui::Toggle>();
    AddPressLook(toggle);
    // The 112 kept free on the right is the face's 96 and a gap of 16.
    Label(object, text, Fill(0, 0, 112, 0), kLabel.Left());
    toggle.offMark = SwitchFace(object, false);
    toggle.onMark = Hidden(SwitchFace(object, true));
    return toggle;
}

ui::Slider& Slider(Object& parent, std::string name, const Place& place, float min, float max) {
    constexpr float kTrackHeight = 14, kHandleSize = 40;
    Object& object = Group(parent, std::move(name), place);
    auto& slider = object.Add<ui::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    // Anchored to both ends at mid-height, so a width of 0 means as wide as the place.
    slider.fill = Bar(object, {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kTrackHeight}});
    slider.handle = RectOf(Shape(object, Center(0, 0, kHandleSize, kHandleSize), kKnob));
    // The range and both marks are set first. Starting at min keeps a range such as 5 to 10 from
    // beginning at a 0 outside it.
    slider.SetValue(min);
    return slider;
}

ui::Dropdown& Dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    Object& object = Panel(parent, std::move(name), place, kInputGround);
    auto& dropdown = object.Add<ui::Dropdown>();
    AddPressLook(dropdown);
    dropdown.caption = Label(object, "", Fill(24, 0, 72, 0), kLabel.Left());
    Icon(object, "chevron-down", Right(18, 0, 44, 44), kAccent);
    dropdown.buildList = BuildOptions;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

ui::TextField& Field(Object& parent, std::string name, const Place& place, const Words& placeholder,
                     std::string_view icon) {
    Object& object = Panel(parent, std::move(name), place, kInputGround);
    auto& field = object.Add<ui::TextField>();
    field.focusMark = Hidden(Shape(object, Fill(), kChosen)).Owner();
    Icon(object, icon, Left(22, 0, 38, 38), kMuted);
    // Shared by the placeholder and the typed words, so that one replaces the other in place. The
    // icon ends at 22 + 38 = 60, which leaves a gap of 16.
    const Place line = Fill(76, 0, 24, 0);
    field.placeholder = Label(object, placeholder, line, kLabel.Natural().Colored(kMuted.WithAlpha(0.7f))).Owner();
    field.label = Label(object, "", line, kLabel.Sized(34).Natural().Plain());
    field.label->forceRtl = LH::IsFa(); // an empty field waits where the language begins
    // A child of the label's object, so its place is measured from the text and not from the
    // field.
    field.caret = Hidden(Shape(field.label->Owner(), Left(0, 0, 3, 42), {.color = kAccent})).Owner();
    return field;
}

Object& ScrollColumn(Object& parent, std::string name, const Place& place, float gap) {
    ui::ScrollList& list = Window(parent, std::move(name), place, false);
    // The band hangs from the top and is as high as its items, so it can outgrow the window and
    // scroll.
    return Scrolled(list, Column(list.Owner(), TopBand(0, kFit), gap));
}

Object& ScrollRow(Object& parent, std::string name, const Place& place, float gap) {
    ui::ScrollList& list = Window(parent, std::move(name), place, true);
    return Scrolled(list, Row(list.Owner(), LeftBand(0, kFit), gap, ui::Align::Start));
}

Object& ScrollGrid(Object& parent, std::string name, const Place& place, Vec2 cell, int columns, float gap) {
    ui::ScrollList& list = Window(parent, std::move(name), place, false);
    return Scrolled(list, Grid(list.Owner(), TopBand(0, kFit), cell, columns, gap));
}

} // namespace ruvo::scenes::kit
