/*
 * Supplies the building blocks from which the other controls are composed. Each one makes a rect
 * with Group, adds an image, a text or a layout to it, and returns the part that a caller is
 * likely to change. Composite blocks such as Amount, Tag and Bar return an inner part, so the
 * outer object has to be reached through its parent. Text passes through Label and from there
 * through SetWords, which decides whether it follows the language.
 */
#include "scenes/kit/Basics.h"

#include "game/playerdata/LH.h"

namespace ruvo::scenes::kit {
namespace {

Object& Lined(Object& parent, std::string name, const Place& place, ui::Layout::Kind kind, float gap, ui::Align along) {
    Object& object = Group(parent, std::move(name), place);
    object.Add<ui::Layout>(kind, gap).along = along;
    return object;
}

} // namespace

// Without Persian words the English string is simply assigned and no language binding is made.
void SetWords(ui::Text& label, const Words& words) {
    if (words.fa.empty()) {
        label.text = words.en;
    } else {
        LH::Bind(label, words.en, words.fa);
    }
}

Object& Group(Object& parent, std::string name, const Place& place) {
    return ui::AddRect(parent, std::move(name), place);
}

Object& Row(Object& parent, const Place& place, float gap, ui::Align along) {
    return Lined(parent, "Row", place, ui::Layout::Kind::Row, gap, along);
}

Object& Column(Object& parent, const Place& place, float gap, ui::Align along) {
    return Lined(parent, "Column", place, ui::Layout::Kind::Column, gap, along);
}

Object& Grid(Object& parent, const Place& place, Vec2 cell, int columns, float gap) {
    Object& grid = Lined(parent, "Grid", place, ui::Layout::Kind::Grid, gap, ui::Align::Center);
    // Lined has just added the layout, so Get finds it here.
    grid.Get<ui::Layout>()->cell = cell;
    grid.Get<ui::Layout>()->columns = columns;
    return grid;
}

Object& Panel(Object& parent, std::string name, const Place& place, const ui::ImageLook& look) {
    Object& panel = Group(parent, std::move(name), place);
    panel.Add<ui::Image>(look);
    // Shape leaves this flag alone; that is what separates a panel that stops presses from a
    // decoration that lets them through.
    RectOf(panel).blocksPointer = true;
    return panel;
}

ui::Image& Shape(Object& parent, const Place& place, const ui::ImageLook& look) {
    return Group(parent, "Shape", place).Add<ui::Image>(look);
}

ui::Image& Picture(Object& parent, ui::Sprite sprite, const Place& place) {
    auto& image = Group(parent, "Picture", place).Add<ui::Image>();
    image.sprite = std::move(sprite);
    image.pictureOnly = true;
    return image;
}

ui::Image& Glow(Object& parent, const Place& place, Color color) {
    return Shape(parent, place, {.color = color, .radius = ui::kRound, .softness = ui::kRound});
}

ui::Text& Label(Object& parent, const Words& words, const Place& place, const LabelStyle& style) {
    auto& label = Group(parent, "Label", place).Add<ui::Text>();
    label.font = style.font;
    label.size = style.size;
    label.color = style.color;
    label.align = style.align;
    label.vertical = style.vertical;
    label.wrap = style.wrap;
    label.markup = style.markup;
    // The two flags oppose each other: a label with markup gives up keepDigits and is forced right
    // to left in Persian, while one without markup keeps its digits and is never forced.
    label.keepDigits = !style.markup;
    label.forceRtl = style.markup && LH::IsFa();
    if (style.shadow) label.shadow = kBlack.WithAlpha(0.6f);
    SetWords(label, words);
    return label;
}

ui::Text& Icon(Object& parent, std::string_view name, const Place& place, Color color) {
    constexpr float kSizeWhenStretched = 48;
    // The icon is a glyph, so it needs a font size rather than a rect to fill. A 40 by 60 place
    // gives 60, a width of 40 with a stretched height gives 40, and a place stretched both ways
    // gives 48.
    const float size = place.size.y > 0 ? place.size.y : place.size.x > 0 ? place.size.x : kSizeWhenStretched;
    ui::Text& icon = Label(parent, ui::IconTag(name), place, kLabel.Sized(size).Colored(color));
    icon.Owner().name = "Icon";
    return icon;
}

ui::Text& Amount(Object& parent, ui::Sprite sprite, const Words& words, const Place& place, const LabelStyle& style) {
    constexpr float kPictureToText = 1.45f;
    const bool right = style.align == ui::TextAlign::Right;
    const auto along = style.align == ui::TextAlign::Left ? ui::Align::Start
                       : right                            ? ui::Align::End
                                                          : ui::Align::Center;
    // Everything scales with the text: at size 40 the gap is 10 and the picture 58 square.
    Object& row = Row(parent, place, style.size / 4, along);
    Picture(row, std::move(sprite), Item(style.size * kPictureToText, style.size * kPictureToText));
    LabelStyle oneLine = style;
    // The label takes its width from its words, so wrapping is switched off in a copy of the style
    // to keep the amount on one line.
    oneLine.wrap = false;
    return Label(row, words, Item(kFit), oneLine);
}

ui::Text& Tag(Object& parent, const Words& words, const Place& place, Color color) {
    constexpr float kTextToHeight = 0.6f, kUsualHeight = 40;
    Object& tag = Row(parent, place);
    tag.name = "Tag";
    tag.Get<ui::Layout>()->padding = {16, 0};
    tag.Add<ui::Image>(ui::ImageLook{.color = color, .radius = 6, .skew = kLean});
    // A place 50 high gives words of size 30; a stretched one counts as 40 and gives 24.
    const float height = place.size.y > 0 ? place.size.y : kUsualHeight;
    return Label(tag, words, Item(kFit), kHeading.Sized(height * kTextToHeight).Colored(kInk));
}

ui::Image& Bar(Object& parent, const Place& place, Color color) {
    Object& track =
        Shape(parent, place, {.color = kWell.color, .radius = ui::kRound, .border = 1.5f, .borderColor = kHairline})
            .Owner();
    track.name = "Bar";
    // The fill is a child that covers the whole track, so the bar looks full until the caller sets
    // its fill.
    return Shape(track, Fill(),
                 {.color = Lerp(color, kWhite, 0.2f), .gradient = color.Scaled(0.82f), .radius = ui::kRound});
}

} // namespace ruvo::scenes::kit
