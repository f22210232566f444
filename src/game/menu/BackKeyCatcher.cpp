/*
 * Finds the catcher on the topmost shown canvas and clicks its button.
 */
#include "game/menu/BackKeyCatcher.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace ruvo {

bool BackKeyCatcher::Catch() {
    const BackKeyCatcher* topmost = nullptr;
    for (const ui::Canvas* canvas : ui::Interface::Get().ShownCanvases()) {
        // The last match wins, which relies on the canvases being listed from bottom to top.
        if (const auto* catcher = canvas->Owner().Get<BackKeyCatcher>()) topmost = catcher;
    }
    if (ui::Button* button = topmost ? topmost->button.Get() : nullptr) {
        button->HoldByKey(true);
        button->HoldByKey(false);
    }
    // A catcher without a button still uses up the key.
    return topmost != nullptr;
}

} // namespace ruvo
