/*
 * Builds the pressable controls in layers: a panel, then a button component with its press look
 * and click sound, then a face of words and an icon or picture. Card joins the first two layers
 * and the other controls start from it, while MakePressable does the same for an existing object.
 * Captions, pictures and selection marks are later found by object name, so the names given while
 * building must match those that the lookups at the end use.
 */
#include "scenes/kit/Buttons.h"

#include "engine/core/Time.h"
#include "game/playerdata/SFXHandler.h"
#include "scenes/kit/Motion.h"

namespace ruvo::scenes::kit {
namespace {

constexpr std::string_view kCaptionName = "Caption", kMarkName = "Selected";

/// Sinks and darkens its button while that is pressed, and greys it while it cannot be used.
class PressLook final : public Component {
public:
    explicit PressLook(ui::Button& button) : button_(button), rect_(RectOf(button)) {}

    /// Lies over a coloured face, which a tint alone would only muddy.
    Ref<Object> greyFace;

    void OnAfterFrame() override {
        constexpr float kDepth = 0.05f, kSinkSpeed = 14; // the latter per second
        constexpr Color kPressed{0.8f, 0.8f, 0.8f}, kDisabled{0.5f, 0.5f, 0.56f, 0.8f};
        // At 14 per second a full press takes about 0.07 seconds, and the button ends at 0.95 of
        // its size. Real frame time drives it.
        const float sunk = MoveTowards(sunk_, button_->IsPressed() ? 1 : 0, kSinkSpeed * Time::RealDelta());
        // The scale is written only while the sink changes, so a button at rest leaves it free for
        // other effects, such as an entrance.
        if (sunk != sunk_) rect_->scale = 1 - kDepth * sunk;
        sunk_ = sunk;
        // The tint, by contrast, is written every frame, so a tint set on this rect from elsewhere
        // does not last.
        rect_->tint = button_->interactable ? Lerp(kWhite, kPressed, sunk) : kDisabled;
        SetShown(greyFace, !button_->interactable);
    }

private:
    Ref<ui::Button> button_;
    Ref<ui::Rect> rect_;
    float sunk_ = 0;
};

struct Palette {
    Color top, bottom, words, rim;
    float halo; ///< alpha of the light round it
};

constexpr Palette PaletteOf(ButtonKind kind) {
    constexpr Color kRim = kWhite.WithAlpha(0.35f);
    switch (kind) {
    case ButtonKind::Primary: return {Color::Hex(0xDDFF5C), Color::Hex(0xA2E600), kInk, kRim, 0.26f};
    case ButtonKind::Buy: return {Color::Hex(0x9366FF), Color::Hex(0x5B2FD9), kText, kRim, 0};
    case ButtonKind::Video: return {Color::Hex(0x3AA9FF), Color::Hex(0x1768DB), kText, kRim, 0};
    case ButtonKind::Danger: return {Color::Hex(0xFF5C68), Color::Hex(0xC92038), kText, kRim, 0};
    case ButtonKind::Secondary: break;
    }
    // Secondary breaks out of the switch to reach this, so a kind without a case of its own would
    // get the glass look too.
    return {Color::Hex(0x3A486A, 0.94f), Color::Hex(0x222C47, 0.94f), kText, kWhite.WithAlpha(0.2f), 0};
}

ui::ImageLook LookOf(const Palette& palette, float radius, float skew) {
    return {.color = palette.top,
            .gradient = palette.bottom,
            .radius = radius,
            .skew = skew,
            .border = 2,
            .borderColor = palette.rim,
            .shadow = palette.halo > 0 ? 20.0f : 0.0f,
            .shadowColor = palette.bottom.WithAlpha(palette.halo)};
}

// A stretched place has no height of its own, so sizes are then derived from the standard button
// height.
float HeightOf(const Place& place) { return place.size.y > 0 ? place.size.y : kButtonHeight; }

/// An icon or picture and the words, centred together.
void AddFace(Object& button, const ButtonSpec& spec, float size, Color color) {
    // At size 40 the sides keep 22 free, the gap is 12.8, a picture is 58 square and an icon 48.
    Object& row = Row(button, Fill(size * 0.55f, 0, size * 0.55f, 0), size * 0.32f);
    // A picture wins over an icon when both are given; with neither, the words stand alone.
    if (spec.picture) {
        Picture(row, spec.picture, Item(size * 1.45f, size * 1.45f));
    } else if (!spec.icon.empty()) {
        Icon(row, spec.icon, Item(size * 1.2f, size * 1.2f), color);
    }
    Label(row, spec.text, Item(kFit), kHeading.Sized(size).Colored(color)).Owner().name = kCaptionName;
}

} // namespace

void AddPressLook(ui::Button& button) {
    button.Owner().Add<PressLook>(button);
    button.Owner().Add<SFXButtonSound>();
}

ui::Button& MakePressable(Object& object, Action onClick) {
    auto& button = object.Add<ui::Button>();
    AddPressLook(button);
    // An empty function would throw when called, so it is not registered.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

ui::Button& Card(Object& parent, std::string name, const Place& place, const ui::ImageLook& look, Action onClick) {
    return MakePressable(Panel(parent, std::move(name), place, look), std::move(onClick));
}

ui::Button& Button(Object& parent, std::string name, const Place& place, const ButtonSpec& spec, Action onClick) {
    const Palette palette = PaletteOf(spec.kind);
    ui::Button& button = Card(parent, std::move(name), place, LookOf(palette, 12, kLean), std::move(onClick));
    if (spec.kind != ButtonKind::Secondary) {
        const Color grey = Color::Hex(spec.kind == ButtonKind::Primary ? 0xDDE3F0 : 0x7683A0);
        // The grey face is added before the words and icon so that it lies under them and they
        // stay readable on a disabled button.
        Object& face = Shape(button.Owner(), Fill(), {.color = grey, .radius = 12, .skew = kLean}).Owner();
        // Card has already added the PressLook, so it can be fetched here. The face starts hidden
        // and is shown while the button is not interactable.
        button.Owner().Get<PressLook>()->greyFace = Hidden(face);
    }
    // A height of 100 gives words of size 38; a height of 50 would give 19 and is raised to 24.
    AddFace(button.Owner(), spec, Max(HeightOf(place) * 0.38f, 24.0f), palette.words);
    return button;
}

ui::Button& PriceButton(Object& parent, std::string name, const Place& place, ui::Sprite currency, const Words& price,
                        Action onClick) {
    // The empty braces are the icon; the currency goes into the picture slot, so PictureOf works
    // on the result.
    return Button(parent, std::move(name), place, {price, {}, ButtonKind::Buy, std::move(currency)},
                  std::move(onClick));
}

ui::Button& IconButton(Object& parent, std::string name, const Place& place, std::string_view icon, Action onClick,
                       ButtonKind kind) {
    const Palette palette = PaletteOf(kind);
    const float height = HeightOf(place);
    ui::Button& button = Card(parent, std::move(name), place, LookOf(palette, height * 0.22f, 0), std::move(onClick));
    Icon(button.Owner(), icon, Center(0, 0, height * 0.58f, height * 0.58f), palette.words);
    return button;
}

ui::Button& Tile(Object& parent, std::string name, const Place& place, ui::Sprite picture, const Words& caption,
                 Action onClick, const ui::ImageLook& look) {
    ui::Button& button = Card(parent, std::move(name), place, look, std::move(onClick));
    // The bottom inset of 44 clears the caption, whose band runs from 8 to 42 above the edge.
    Picture(button.Owner(), std::move(picture), Fill(12, 10, 12, 44));
    Label(button.Owner(), caption, BottomBand(8, 34, 10), kHeading.Sized(23)).Owner().name = kCaptionName;
    return button;
}

ui::Button& Tab(Object& parent, std::string name, const Place& place, const Words& text, std::string_view icon,
                Action onClick) {
    constexpr float kCorner = 12;
    ui::ImageLook look = kGlass;
    look.radius = kCorner;
    ui::Button& button = Card(parent, std::move(name), place, look, std::move(onClick));
    // The mark starts hidden, so a new tab looks unselected until its animator state or its owner
    // changes that.
    Object& mark = Hidden(Group(button.Owner(), std::string(kMarkName)));
    mark.Add<ui::Image>(ui::ImageLook{.color = kAccent.WithAlpha(0.06f),
                                      .gradient = kAccent.WithAlpha(0.3f),
                                      .radius = kCorner,
                                      .border = 3,
                                      .borderColor = kAccent});
    // Heights of 60, 80 and 100 give sizes of 22, 27.2 and 30, the first and last held by the
    // limits.
    AddFace(button.Owner(), {text, icon}, Clamp(HeightOf(place) * 0.34f, 22.0f, 30.0f), kText);
    // Builds the callback for one state. It ignores the time it is passed and only switches the
    // mark, and it holds the mark by Ref because it outlives this function.
    const auto show = [mark = Ref<Object>(mark)](bool selected) {
        return [mark, selected](float) { SetShown(mark, selected); };
    };
    AnimatorOf(button.Owner()).AddState("1", 0, show(true)).AddState("2", 0, show(false));
    return button;
}

// The control must have a caption, since the result of Find is used unchecked: an IconButton or a
// bare Card has none. In a Button the caption lies inside the row, in a Tile directly under the
// button.
ui::Text& LabelOf(const ui::Button& button) { return *button.Owner().Find(kCaptionName)->Get<ui::Text>(); }
// "Picture" is the name that kit::Picture gives its object, so changing it there breaks this
// lookup.
ui::Image& PictureOf(const ui::Button& button) { return *button.Owner().Find("Picture")->Get<ui::Image>(); }
Object& SelectedMark(const ui::Button& tab) { return *tab.Owner().Find(kMarkName); }

} // namespace ruvo::scenes::kit
