/*
 * Scrolls by writing the content's place.position, from which layout later derives its box. Drags,
 * the wheel and Reveal go through MoveBy, which clamps to the range, while SetScroll places the
 * content directly. Pointer events add up the frame's movement, and OnFrame turns it into a speed
 * that carries on after release.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Time.h"

namespace ruvo::ui {
namespace {

constexpr float kDragThreshold = 18;
constexpr float kWheelStep = 140;
constexpr float kFriction = 3.5f;    // per second
constexpr float kRestingSpeed = 12;  // units a second
constexpr float kFlickResponse = 25; // per second: how quickly the coasting speed follows the finger

} // namespace

float ScrollList::Scroll() const { return content ? -Along(content->place.position) : 0; }

float ScrollList::MaxScroll() const { return content ? Max(Along(content->Size() - RectOf(*this).Size()), 0.0f) : 0; }

void ScrollList::SetScroll(float scroll) {
    velocity_ = 0;
    PlaceContent(scroll);
}

void ScrollList::Reveal(const Rect& item, bool centred) {
    const Rect& window = RectOf(*this);
    const float offCentre = Along(window.FromCenter(item.Center()));
    // The slack is how far an item may be from the middle and still be fully in view. In a window
    // of 400 an item of 100 has 150, so one that is 180 off moves by 30. An item longer than the
    // window has none and is centred, as far as the range allows.
    const float slack = centred ? 0 : Max(Along(window.Size() - item.Size()) / 2, 0.0f);
    velocity_ = 0;
    MoveBy(offCentre - Clamp(offCentre, -slack, slack));
}

void ScrollList::TurnWheel(float notches) {
    onDragBegin();
    MoveBy(notches * kWheelStep);
    onDragEnd();
}

bool ScrollList::TakesDrag(Vec2 travelled) const { return Usable() && std::abs(Along(travelled)) > kDragThreshold; }

void ScrollList::PointerDown(const PointerEvent&) {
    velocity_ = 0;
    // The exchange keeps onDragBegin to one call per drag if another press arrives while dragging.
    if (!std::exchange(dragging_, true)) onDragBegin();
}

void ScrollList::PointerDrag(const PointerEvent& event) {
    dragged_ -= Along(event.delta);
    MoveBy(-Along(event.delta));
}

void ScrollList::PointerUp(const PointerEvent&, bool) {
    if (std::exchange(dragging_, false)) onDragEnd();
}

void ScrollList::OnFrame() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(dragged_, 0);
    if (seconds <= 0) return;
    if (dragging_) {
        // The speed is smoothed over frames. A finger that rests before lifting feeds in zeros, so
        // the list slows down instead of coasting off.
        velocity_ = Lerp(velocity_, dragged / seconds, kFlickResponse * seconds);
    } else if (velocity_ != 0) {
        const float before = Scroll();
        MoveBy(velocity_ * seconds);
        // Exponential decay keeps the slowing independent of the frame rate: 600 units a second
        // drop to about 18 after one second.
        velocity_ *= std::exp(-kFriction * seconds);
        // An unchanged scroll means that the content has met an end of its range.
        if (std::abs(velocity_) < kRestingSpeed || Scroll() == before) velocity_ = 0;
    }
}

void ScrollList::MoveBy(float distance) { PlaceContent(Clamp(Scroll() + distance, 0.0f, MaxScroll())); }

void ScrollList::PlaceContent(float scroll) {
    if (content) (horizontal ? content->place.position.x : content->place.position.y) = -scroll;
}

} // namespace ruvo::ui
