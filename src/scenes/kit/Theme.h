#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ruvo::scenes::kit {

/// The order of the canvases, bottom first. Add a little to lie just above one of them.
namespace Layer {
inline constexpr int kHud = 0;
inline constexpr int kMenu = 100;
inline constexpr int kPage = 200; ///< full-screen pages: shop, settings, league, pause
inline constexpr int kTopBar = 300;
inline constexpr int kDialog = 400;
inline constexpr int kReveal = 500; ///< a chest being opened
inline constexpr int kConfirm = 600;
inline constexpr int kHint = 700;
inline constexpr int kLoading = 800;
inline constexpr int kMessage = 900;
inline constexpr int kOverlay = 1000; ///< the wait for the server
inline constexpr int kAdvertisement = 1100;
} // namespace Layer

// Dark glass with one bright accent.
inline constexpr Color kAccent = Color::Hex(0xC8FF2E);
inline constexpr Color kInk = Color::Hex(0x0A0E17); ///< the darkest ground, and words on the accent
inline constexpr Color kText = Color::Hex(0xF5F8FF);
inline constexpr Color kMuted = Color::Hex(0x9FACC4);
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.13f);
// Colours that mean something.
inline constexpr Color kGold = Color::Hex(0xFFC933);
inline constexpr Color kGem = Color::Hex(0xF59A1B); ///< behind the gold currency
inline constexpr Color kPink = Color::Hex(0xFF5FD2);
inline constexpr Color kGood = Color::Hex(0x3DDC84);
inline constexpr Color kBad = Color::Hex(0xFF4757);
inline constexpr Color kInfo = Color::Hex(0x38B6FF);
inline constexpr Color kViolet = Color::Hex(0x9A6BFF);
inline constexpr Color kOrange = Color::Hex(0xFF8A2B);

// Canvas units.
inline constexpr float kMargin = 40; ///< from the screen's edge
inline constexpr float kGap = 20;
inline constexpr float kRadius = 18;
inline constexpr float kButtonHeight = 88;
/// The top bar lies in the top right corner of every page: keep this much of it free.
inline constexpr Vec2 kTopBarSize{720, 120};
/// The lean of buttons and tags, as a fraction of their height.
inline constexpr float kLean = 0.2f;

/// A translucent panel over the 3D scene or a page.
inline constexpr ui::ImageLook kGlass{.color = Color::Hex(0x1D2740, 0.92f),
                                      .gradient = Color::Hex(0x0E1424, 0.93f),
                                      .radius = kRadius,
                                      .border = 2,
                                      .borderColor = kHairline};
/// The same glass made solid, for the driving display: no name label or lamp behind it reads through its words.
inline constexpr ui::ImageLook kHudGlass{.color = kGlass.color.WithAlpha(1),
                                         .gradient = kGlass.gradient->WithAlpha(1),
                                         .radius = kRadius,
                                         .border = 2,
                                         .borderColor = kHairline};
/// A lighter cell or list row on a panel.
inline constexpr ui::ImageLook kCell{.color = Color::Hex(0xFFFFFF, 0.07f), .radius = 14};
/// A darker, sunken area: the track of a bar, the ground of a field or a list.
inline constexpr ui::ImageLook kWell{.color = Color::Hex(0x05080F, 0.6f), .radius = 14};
/// An outline that marks the chosen cell.
inline constexpr ui::ImageLook kChosen{.color = kClear,
                                       .radius = 14,
                                       .border = 4,
                                       .borderColor = kAccent,
                                       .shadow = 14,
                                       .shadowColor = kAccent.WithAlpha(0.35f)};

/// A card washed with a colour from its top: shop offers, modes, rarities.
constexpr ui::ImageLook Washed(Color hue) {
    return {.color = Lerp(Color::Hex(0x141C30), hue, 0.62f),
            .gradient = Lerp(Color::Hex(0x0C1220), hue, 0.12f),
            .radius = kRadius,
            .border = 2,
            .borderColor = Lerp(hue, kWhite, 0.3f).WithAlpha(0.45f)};
}

/// How a label looks. Start from one below: `kBody.Sized(24).Colored(kGold).Left()`.
struct LabelStyle {
    ui::Font font = ui::Font::Bold;
    float size = 30;
    Color color = kText;
    ui::TextAlign align = ui::TextAlign::Center;
    ui::VerticalAlign vertical = ui::VerticalAlign::Middle;
    bool wrap = false;
    bool shadow = false;
    bool markup = true;

    constexpr LabelStyle Sized(float value) const { return With(&LabelStyle::size, value); }
    constexpr LabelStyle Colored(Color value) const { return With(&LabelStyle::color, value); }
    constexpr LabelStyle Left() const { return With(&LabelStyle::align, ui::TextAlign::Left); }
    constexpr LabelStyle Right() const { return With(&LabelStyle::align, ui::TextAlign::Right); }
    /// Left in English and right in Persian.
    constexpr LabelStyle Natural() const { return With(&LabelStyle::align, ui::TextAlign::Natural); }
    constexpr LabelStyle Top() const { return With(&LabelStyle::vertical, ui::VerticalAlign::Top); }
    constexpr LabelStyle Wrapped() const { return With(&LabelStyle::wrap, true); }
    /// For words straight over the 3D scene.
    constexpr LabelStyle Shadowed() const { return With(&LabelStyle::shadow, true); }
    /// For what a player typed.
    constexpr LabelStyle Plain() const { return With(&LabelStyle::markup, false); }

private:
    template <class T>
    constexpr LabelStyle With(T LabelStyle::*field, T value) const {
        LabelStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

inline constexpr LabelStyle kTitle{.font = ui::Font::Display, .size = 56};
inline constexpr LabelStyle kHeading{.font = ui::Font::Display, .size = 38};
inline constexpr LabelStyle kLabel{};
inline constexpr LabelStyle kBody{.font = ui::Font::Regular, .size = 30, .color = Color::Hex(0xDCE4F4), .wrap = true};
inline constexpr LabelStyle kCaption{.size = 23, .color = kMuted};

} // namespace ruvo::scenes::kit
