/*
 * Builds a hidden "please wait" overlay and a CheckConnection component that holds it.
 */
#include "scenes/backend/ConnectionOverlay.h"

#include "game/backend/CheckConnection.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {

void BuildConnectionMonitor(Object& lasting) {
    constexpr float kQuickAnswer = 0.15f; // seconds; a request that takes less blocks presses but shows nothing
    Object& overlay = ui::MakeCanvas("ServerWait", kit::Layer::kOverlay, &lasting);
    // Has no colour but fills the screen, so it can take presses while the veil is still unseen.
    kit::Panel(overlay, "Blocker", Fill(), {.color = kClear});
    Object& veil = kit::Shape(overlay, Fill(), {.color = kit::kInk.WithAlpha(0.6f)}).Owner();
    kit::Enter(veil, kit::Entry::Fade, kQuickAnswer);
    Object& plate = kit::Shape(veil, Center(0, 0, 340, 240), kit::kGlass).Owner();
    kit::Spinner(plate, Center(0, -30, 100, 100));
    kit::Label(plate, {"Please wait", "لطفا صبر کنید"}, Center(0, 70, 300, 44));
    // The overlay is complete and hidden before the component receives it, so nothing flashes up
    // at the start.
    lasting.AddChild("CheckConnection").Add<CheckConnection>().loadingPanel = kit::Hidden(overlay);
}

} // namespace ruvo::scenes
