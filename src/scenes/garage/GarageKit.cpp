/*
 * Makes the pieces that the garage's screens are put together from: a title row, a row of stars, a
 * choice tile and the icons of the stats. AddChoice also enters its tile in the screen's
 * MainButtons, so the order of the calls decides the index of each choice.
 */
#include "scenes/garage/GarageKit.h"

#include "game/playerdata/PD_Cars.h"

namespace ruvo::scenes::garage {

ui::Text& AddTitle(Object& panel, const kit::Words& words) {
    constexpr float kLeft = 152;
    kit::Shape(panel, TopBand(0, 200), {.color = kit::kInk.WithAlpha(0.85f), .gradient = kit::kInk.WithAlpha(0)})
        .Owner()
        .SetSiblingIndex(0);
    // The row stretches with the panel: it starts 152 units in and gives up the width of the top
    // bar at its far end.
    Object& row =
        kit::Row(panel, {{0, 0}, {1, 0}, {0, 0}, {kLeft, 24}, {-kLeft - kit::kTopBarSize.x, 84}}, 24, ui::Align::Start);
    kit::Enter(row, kit::Entry::FromLeft);
    return kit::Label(row, words, Item(kFit), kit::kTitle.Shadowed());
}

ObjectList AddStars(Object& parent, const Place& place, float size) {
    Object& row = kit::Row(parent, place, 0, ui::Align::Start);
    ObjectList stars;
    for (int i = 0; i < kMaxStars; ++i) {
        Object& socket = kit::Icon(row, "star", Item(size, size), kWhite.WithAlpha(0.16f)).Owner();
        // The golden star is a child of its dim socket, so hiding it leaves the socket in view.
        stars.emplace_back(kit::Hidden(kit::Picture(socket, art::StarPicture(), Fill())).Owner());
    }
    return stars;
}

ui::Button& AddChoice(MainButtons& choices, Object& parent, std::string name, const Place& place, ui::Sprite picture,
                      const kit::Words& caption, kit::Action onClick) {
    ui::Button& tile = kit::Tile(parent, std::move(name), place, std::move(picture), caption, std::move(onClick));
    ui::ImageLook look = kit::kChosen;
    look.gradient = kit::kAccent.WithAlpha(0.28f);
    look.radius = kit::kRadius;
    Object& mark = kit::Hidden(kit::Shape(tile.Owner(), Fill(), look)).Owner();
    mark.SetSiblingIndex(0);
    // The lambdas refer to the mark object itself, a child of the tile, so they still work after
    // this function has returned. State "1" shows the mark and "2" hides it.
    choices.mainButtons.emplace_back(kit::AnimatorOf(tile.Owner())
                                         .AddState("1", 0, [&mark](float) { mark.SetActive(true); })
                                         .AddState("2", 0, [&mark](float) { mark.SetActive(false); }));
    choices.mainButtonsImage.emplace_back(kit::PictureOf(tile));
    return tile;
}

std::string_view StatIcon(int stat) {
    constexpr std::string_view kIcons[kStatCount] = {"speedometer",   "engine", "album",
                                                     "swap-vertical", "fire",   "steering"};
    return kIcons[stat];
}

} // namespace ruvo::scenes::garage
