#pragma once

#include "scenes/kit/Basics.h"

namespace ruvo::scenes::kit {

using Action = std::function<void()>;

/// An action that calls a manager if there is one: `Call(&PanelsHandler::Do, 3)`.
template <class T, class Result, class... Params, class... Args>
Action Call(Result (T::*method)(Params...), Args... args) {
    return [=] {
        if (T* manager = T::ins()) (manager->*method)(args...);
    };
}
/// An action that calls a component while it lasts: `Call(item, &ChestItem::Open)`.
template <class T, class Base, class Method, class... Args>
Action Call(T& component, Method Base::*method, Args... args) {
    return [target = Ref<T>(component), method, args...] {
        if (target) (target.Get()->*method)(args...);
    };
}

enum class ButtonKind {
    Primary,   ///< the accent: one to a screen
    Secondary, ///< glass
    Buy,       ///< violet, for prices: both currencies stand out on it
    Video,     ///< blue, for rewarded videos
    Danger,
};

struct ButtonSpec {
    Words text{};
    std::string_view icon{};
    ButtonKind kind = ButtonKind::Primary;
    ui::Sprite picture{}; ///< in place of the icon
};

/// Every control below sinks when pressed, greys when not `interactable`, and clicks. Give each a unique name.
ui::Button& Button(Object& parent, std::string name, const Place& place, const ButtonSpec& spec, Action onClick = {});
/// A currency's picture and a price.
ui::Button& PriceButton(Object& parent, std::string name, const Place& place, ui::Sprite currency, const Words& price,
                        Action onClick = {});
/// A square with one icon. The place needs a fixed height.
ui::Button& IconButton(Object& parent, std::string name, const Place& place, std::string_view icon, Action onClick = {},
                       ButtonKind kind = ButtonKind::Secondary);
/// A card that can be tapped; put what you like into its `Owner()`.
ui::Button& Card(Object& parent, std::string name, const Place& place, const ui::ImageLook& look, Action onClick = {});
/// A card with a picture over a caption.
ui::Button& Tile(Object& parent, std::string name, const Place& place, ui::Sprite picture, const Words& caption,
                 Action onClick = {}, const ui::ImageLook& look = kGlass);
/// One of a row or column of choices. Its animator's state "1" shows it selected and "2" not; or switch `SelectedMark`.
ui::Button& Tab(Object& parent, std::string name, const Place& place, const Words& text, std::string_view icon,
                Action onClick = {});
/// Turns any rect into a button of the kit.
ui::Button& MakePressable(Object& object, Action onClick = {});
/// Gives a control of your own the kit's pressed and disabled looks and its click.
void AddPressLook(ui::Button& button);

/// The label of a Button, PriceButton, Tile or Tab.
ui::Text& LabelOf(const ui::Button& button);
/// The picture of a Tile, a PriceButton or a Button with a picture.
ui::Image& PictureOf(const ui::Button& button);
Object& SelectedMark(const ui::Button& tab);

} // namespace ruvo::scenes::kit
