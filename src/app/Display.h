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
};

} // namespace ruvo::app
