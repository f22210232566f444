/*
 * Makes what the online race screens have in common: a hidden page whose fade cover is written
 * into the ModePanelSwitch that the caller passes, and the two animator states of a button that
 * searches for a race.
 */
#include "scenes/menu/OnlineRaceScreens.h"

#include "game/gameplay/ModePanelSwitch.h"

namespace ruvo::scenes {

Object& MakeModePage(const MenuShell& shell, ModePanelSwitch& fade, const std::string& name, const kit::Words& title,
                     kit::Action onBack) {
    Object& page = kit::Hidden(kit::MakeLayer(&shell.screens, name, kit::Layer::kPage - 10));
    RectOf(page).blocksPointer = true;
    kit::Shape(page, TopBand(0, 240), {.color = kit::kInk.WithAlpha(0.85f), .gradient = kit::kInk.WithAlpha(0)});
    kit::IconButton(page, name + "Back", TopLeft(kit::kMargin, 24, 88, 88), "arrow-left", std::move(onBack));
    kit::Label(page, title, TopLeft(152, 24, 600, 88), kit::kTitle.Left());

    Object& cover = kit::Hidden(kit::MakeLayer(&shell.screens, name + "Fade", kit::Layer::kTopBar + 10));
    RectOf(cover).blocksPointer = true;
    fade.switchObj = cover;
    fade.switchImg = kit::Shape(cover, Fill(), {.color = kit::kInk});
    fade.mainObj = shell.common.Parent();
    return page;
}

Animator& AddSearchStates(ui::Button& button, const std::string& searching, const std::string& idle) {
    constexpr float kSeconds = 0.5f;
    constexpr Color kWarm{1, 0.62f, 1, 1};
    // The returned function outlives this call, so it holds the rect by reference and both colours
    // by value. The two states run the same turn in opposite directions, and idle starts from the
    // colour on which searching ends.
    const auto turn = [&rect = RectOf(kit::Holder(button))](Color from, Color to) {
        return [&rect, from, to](float t) {
            rect.tint = Lerp(from, to, t);
            rect.scale = 1 + 0.06f * Swell(t);
        };
    };
    return kit::AnimatorOf(kit::Holder(button))
        .AddState(searching, kSeconds, turn(kWhite, kWarm))
        .AddState(idle, kSeconds, turn(kWarm, kWhite));
}

} // namespace ruvo::scenes
