#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace ruvo {

/// A hidden window with its renderer, for looking at a scene from a test or a small program.
///
///     Run run;
///     ... objects, a Camera, a Light ...
///     OffscreenView view;
///     view.Capture().SavePng("scene.png");
struct OffscreenView {
    Window window;
    Renderer renderer;

    explicit OffscreenView(int width = 1280, int height = 720)
        : window({.width = width, .height = height, .hidden = true}), renderer(window) {}

    Image Capture() {
        Screen::Get() = {window.Width(), window.Height()};
        renderer.Draw();
        return renderer.ReadPixels();
    }
};

} // namespace ruvo
