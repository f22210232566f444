/*
 * Marks one button of a row as chosen; `mainButtonsImage` needs an entry for each of
 * `mainButtons`, as one index runs over both.
 */
#include "game/menu/GarageWidgets.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace ruvo {

void MainButtons::Choose(int id) {
    constexpr float kDimmed = 0.65f;
    curMainButtonId = lastMainButtonId = id;
    for (int i = 0; i < Count(mainButtons); ++i) {
        PlayState(mainButtons[i], i == id ? "1" : "2");
        mainButtonsImage[i]->color = kWhite.WithAlpha(i == id ? 1 : kDimmed);
    }
}

} // namespace ruvo
