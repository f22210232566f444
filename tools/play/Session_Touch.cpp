/*
 * Looks up what is on the screen and acts on it through a simulated mouse. A target is resolved to
 * a point first, then pressed; the press and the drag put frames between the pointer events, so
 * that the game meets them one after another. The text checks read the visible texts afresh on
 * each call.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "play/Session.h"

namespace ruvo::play {
namespace {

/// Topmost first.
std::vector<ui::ShownControl> ControlsCalled(const std::string& target) {
    std::vector<ui::ShownControl> controls = ui::ShownControls();
    // Keeps exact matches of the name or of one whole label, unlike Sees, which accepts part of a
    // text.
    std::erase_if(controls, [&target](const ui::ShownControl& control) {
        return control.name != target && std::count(control.labels.begin(), control.labels.end(), target) == 0;
    });
    std::reverse(controls.begin(), controls.end());
    return controls;
}

/// Where a press reaches the control, once any list round it has been scrolled as a player would.
std::optional<Vec2> Reach(const std::string& target) {
    const auto firstReachable = [&target]() -> std::optional<Vec2> {
        for (const ui::ShownControl& control : ControlsCalled(target)) {
            if (control.reachable) return control.point;
        }
        return std::nullopt;
    };
    if (const auto point = firstReachable()) return point;
    for (const ui::ShownControl& control : ControlsCalled(target)) {
        ui::ScrollIntoView(*control.control);
        // Asked anew, since scrolling moves the points and may uncover another control of that
        // name.
        if (const auto point = firstReachable()) return point;
    }
    return std::nullopt;
}

} // namespace

// Does not scroll, so it may deny a control in a list that Hold would still reach; Hold in turn
// does not ask whether the control is enabled.
bool Session::CanTap(const std::string& target) const {
    const auto controls = ControlsCalled(target);
    return std::any_of(controls.begin(), controls.end(),
                       [](const auto& control) { return control.reachable && control.interactable; });
}

void Session::Hold(const std::string& target, double seconds) {
    const auto point = Reach(target);
    if (!point) {
        throw PlayError(
            Format("\"{}\" is {}", target, ControlsCalled(target).empty() ? "not shown" : "covered or off screen"));
    }
    Press(*point, seconds);
}

void Session::Press(Vec2 point, double seconds) {
    Input::Get().PointerDown(Pointer::kMouse, point);
    // At least one frame, so that a tap of 0 seconds is still down for a frame before it is let
    // go.
    Wait(Max(seconds, Run::kFrame));
    Input::Get().PointerUp(Pointer::kMouse, point);
    Frame();
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    const Vec2 size = Screen::Get().Size();
    const int frames = Max(1, static_cast<int>(seconds / Run::kFrame));
    Input::Get().PointerDown(Pointer::kMouse, from * size);
    // Each frame runs before its move, so the press is met at `from`. With 4 steps the moves end
    // at 0.25, 0.5, 0.75 and 1 of the way, and the frame after the loop shows the game `to` before
    // the release.
    for (int i = 1; i <= frames; ++i) {
        Frame();
        Input::Get().PointerMove(Pointer::kMouse, Lerp(from, to, static_cast<float>(i) / frames) * size);
    }
    Frame();
    Input::Get().PointerUp(Pointer::kMouse, to * size);
    Frame();
}

bool Session::Sees(std::string_view text) {
    const std::vector<std::string> texts = ui::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [text](const std::string& shown) { return Contains(shown, text); });
}

void Session::Expect(const std::string& text, double within) {
    if (!WaitUntil([&text] { return Sees(text); }, within))
        throw PlayError(Format("no visible text contains \"{}\"", text));
}

std::string Session::Describe() {
    std::string description = "texts:";
    for (const std::string& text : ui::VisibleTexts()) description += Format(" \"{}\"", text);
    description += "\ncontrols:";
    for (const ui::ShownControl& control : ui::ShownControls()) {
        if (control.reachable) description += Format(" {}{}", control.name, control.interactable ? "" : "(disabled)");
    }
    return description;
}

} // namespace ruvo::play
