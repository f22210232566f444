#pragma once

#include "engine/core/Service.h"
#include "engine/ui/Control.h"

namespace ruvo {
struct Pointer;
}

namespace ruvo::ui {

class Canvas;
class TextField;

/// A shown rect, laid out.
struct ShownRect {
    Rect& rect;
    Vec2 size;
    Affine toCanvas;
    Box clip;   ///< the part of the canvas in which it can be seen
    Color tint; ///< its own and its parents' tint and alpha

    Box Bounds() const { return toCanvas.Bounds({0, 0, size.x, size.y}); }
};

/// Knows the canvases, and hands each frame's pointers, wheel and keys to their controls.
class Interface final : public System {
public:
    static Interface& Get() { return Service<Interface>(); }

    /// The field that has the keyboard.
    Ref<TextField> focus;

    void Register(Canvas& canvas);
    /// Bottom first.
    std::vector<Canvas*> ShownCanvases() const;
    /// Lays out everything that is shown and visits it in drawing order. The visitor must not change the tree.
    void VisitShown(const std::function<void(const ShownRect&)>& visit) const;
    /// The topmost rect that stops a press at this point of the canvas.
    Rect* RectAt(Vec2 point) const;
    /// The control that a press at this point goes to.
    Control* ControlAt(Vec2 point) const;

    void BeginFrame() override;

private:
    struct Press {
        int pointer;
        Ref<Control> control;
    };

    void Begin(Pointer& pointer, const PointerEvent& event);
    void Follow(Press& press, const PointerEvent& event, bool ended);
    void TurnWheel();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Press> presses_;
};

/// The control on the object, or the nearest above it in its canvas.
Control* ControlOf(const Object& object);
/// Whether a window pixel lies on a control or a panel.
bool IsOverInterface(Vec2 pixel);

} // namespace ruvo::ui
