#pragma once

#include "engine/ui/Ui.h"
#include "scenes/kit/Theme.h"

namespace ruvo::scenes {

// clang-format off
using ui::Place, ui::Fill, ui::Span, ui::Item, ui::Grow, ui::kFit, ui::RectOf,
      ui::TopLeft, ui::Top, ui::TopRight, ui::Left, ui::Center, ui::Right, ui::BottomLeft, ui::Bottom, ui::BottomRight,
      ui::TopBand, ui::BottomBand, ui::LeftBand, ui::RightBand;
// clang-format on

namespace kit {

/// A text in English and Persian: `{"SHOP", "فروشگاه"}`. With one string it is never rewritten for a language, which
/// is right for numbers and for labels that the game fills.
struct Words {
    std::string en, fa;

    Words() = default;
    Words(const char* both) : en(both) {}
    Words(std::string both) : en(std::move(both)) {}
    Words(std::string english, std::string persian) : en(std::move(english)), fa(std::move(persian)) {}
};

/// Writes the words in the current language, now and whenever a language is applied.
void SetWords(ui::Text& label, const Words& words);

/// An empty rect.
Object& Group(Object& parent, std::string name, const Place& place = Fill());
/// These line up their children that are placed with `Item` or `Grow`; other children stay anchored.
Object& Row(Object& parent, const Place& place, float gap = kGap, ui::Align along = ui::Align::Center);
Object& Column(Object& parent, const Place& place, float gap = kGap, ui::Align along = ui::Align::Start);
/// With 0 columns, as many as fit; with a cell width of 0, the columns share the width.
Object& Grid(Object& parent, const Place& place, Vec2 cell, int columns = 0, float gap = kGap);

/// A panel that stops presses.
Object& Panel(Object& parent, std::string name, const Place& place, const ui::ImageLook& look = kGlass);
/// A shape that lets presses through.
ui::Image& Shape(Object& parent, const Place& place, const ui::ImageLook& look);
/// Keeps its proportions inside the place; the sprite may be set later.
ui::Image& Picture(Object& parent, ui::Sprite sprite, const Place& place);
/// A soft round light, to lie behind a picture.
ui::Image& Glow(Object& parent, const Place& place, Color color);

ui::Text& Label(Object& parent, const Words& words, const Place& place, const LabelStyle& style = kLabel);
/// An icon of the icon font by name ("car", "flag-checkered"), as large as the place's fixed height.
ui::Text& Icon(Object& parent, std::string_view name, const Place& place, Color color = kText);
/// A picture with a label to its right, centred together: a price or a reward. Returns the label; its parent holds
/// both.
ui::Text& Amount(Object& parent, ui::Sprite sprite, const Words& words, const Place& place,
                 const LabelStyle& style = kLabel);
/// A small leaning tag with dark words, such as "NEW" or "x2". Returns the label; its parent is the tag.
ui::Text& Tag(Object& parent, const Words& words, const Place& place, Color color = kAccent);
/// A progress bar. Returns the part to `SetFill`; its parent is the track.
ui::Image& Bar(Object& parent, const Place& place, Color color = kAccent);

/// The object that a label or image lies in.
inline Object& Holder(const Component& part) { return *part.Owner().Parent(); }
/// Switches it off and hands it on: `handler.lock = Hidden(Panel(...))`.
inline Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}
template <class Part>
Part& Hidden(Part& part) {
    part.Owner().SetActive(false);
    return part;
}

} // namespace kit
} // namespace ruvo::scenes
