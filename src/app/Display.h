#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/draw/Painter.h"

namespace ruvo::app {

/// The window, and what draws the scene and the interface into it. It may outlive a run.
struct Display {
    Window window;
    Renderer renderer;
    ui::Painter painter;

    explicit Display(const Window::Options& options) : window(options), renderer(window) {}

    void Draw();
    /// Of the last `Draw`: the scene and the interface together.
    Renderer::Stats Stats() const;
    /// Call before `Draw` in a loop that draws every frame: it gets the renderer ready for a new scene while the window
    /// still shows the loading screen.
    void Prepare();

private:
    int scene_ = -1;
    int framesInScene_ = 0;
};

} // namespace ruvo::app
