#pragma once

#include "engine/ui/Rect.h"

namespace ruvo::ui {

/// The root of a tree of Rects that covers the screen. Higher orders are drawn later and pressed first; of equal
/// orders, the one made later. A canvas inside another one keeps its own order.
class Canvas final : public Component {
public:
    explicit Canvas(int sortOrder = 0) : order(sortOrder) {}

    int order;
    /// While it is shown, nothing of the 3D scene can be seen, so that need not be drawn.
    bool opaque = false;

    void OnAdded() override;
};

/// A new object with a Canvas and a Rect, under `parent` or at the top of the scene.
Object& MakeCanvas(std::string name, int order, Object* parent = nullptr);

/// Window pixels to the unit of the canvases.
float CanvasScale();
/// At least 1920x1080.
Vec2 CanvasSize();
/// A window pixel (from the top left) as a point of the canvases.
inline Vec2 PixelToCanvas(Vec2 pixel) { return pixel / CanvasScale(); }

/// True while an opaque canvas hides the 3D scene.
bool SceneIsCovered();

} // namespace ruvo::ui
