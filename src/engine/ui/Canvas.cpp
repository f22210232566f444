/*
 * Registers canvases with the interface and derives their common scale from the window.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Interface.h"

namespace ruvo::ui {

void Canvas::OnAdded() { Interface::Get().Register(*this); }

Object& MakeCanvas(std::string name, int order, Object* parent) {
    Object& object = Object::Make(std::move(name), parent);
    object.Add<Rect>();
    object.Add<Canvas>(order);
    return object;
}

float CanvasScale() {
    const Vec2 pixels = Screen::Get().Size();
    // The tighter direction decides: against a 1920x1080 reference, a 2560x1080 window gives
    // min(1.33, 1) = 1 and a canvas 2560 wide. The floor keeps divisions by the scale finite for
    // an empty window.
    return Max(Min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y), 1e-3f);
}

Vec2 CanvasSize() { return Screen::Get().Size() / CanvasScale(); }

bool SceneIsCovered() {
    for (const Canvas* canvas : Interface::Get().ShownCanvases()) {
        if (canvas->opaque) return true;
    }
    return false;
}

} // namespace ruvo::ui
