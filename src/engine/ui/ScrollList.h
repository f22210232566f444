#pragma once

#include "engine/ui/Control.h"

namespace ruvo::ui {

/// A clipped window onto a longer child, moved by dragging and by the wheel. It coasts after a flick.
class ScrollList final : public Control {
public:
    bool horizontal = false;
    /// The child that moves, anchored at the window's top or left.
    Ref<Rect> content;
    /// Of the bar that shows which part is in view.
    Color barColor = kClear;
    /// Around a drag by the player.
    Signal<> onDragBegin, onDragEnd;

    /// How far the content has moved up or left: 0 to `MaxScroll`.
    float Scroll() const;
    /// Also stops the coasting. It is not kept in range, so that code can centre the first or last item.
    void SetScroll(float scroll);
    float MaxScroll() const;
    /// Moves as little as shows all of `item`, or brings it to the middle.
    void Reveal(const Rect& item, bool centred = false);
    /// Units a second, in the direction of `Scroll`.
    float Velocity() const { return velocity_; }

    /// Positive moves towards the end.
    void TurnWheel(float notches);
    /// Whether a pointer that has moved this far is dragging along the list.
    bool TakesDrag(Vec2 travelled) const;

    void PointerDown(const PointerEvent& event) override;
    void PointerDrag(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event, bool click) override;
    void OnFrame() override;
    void OnDisable() override { velocity_ = 0; }

private:
    float Along(Vec2 v) const { return horizontal ? v.x : v.y; }
    void MoveBy(float distance);
    void PlaceContent(float scroll);

    float velocity_ = 0;
    float dragged_ = 0; ///< in this frame
    bool dragging_ = false;
};

} // namespace ruvo::ui
