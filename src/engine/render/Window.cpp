#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"

namespace ruvo {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 240;

/// Drivers that SDL falls back to without a display; a window of theirs is seen by nobody.
bool DriverIsBlind() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

Window::Window(const Options& options) : hidden_(options.hidden) {
    if (hidden_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (hidden_) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(Format("no display: {}", SDL_GetError()));
    const auto fail = [this](const std::string& message) {
        Close();
        throw FatalError(message);
    };
    if (DriverIsBlind()) fail("no display: neither an X server nor a Wayland compositor answers");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | (hidden_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    if (options.fullscreen && !hidden_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail(Format("no OpenGL ES 3: {}", SDL_GetError()));
    if (hidden_) return;

    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    waitsForDisplay_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() { Close(); }

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (hidden_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

bool Window::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    if (!hidden_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Present() {
    if (hidden_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

} // namespace ruvo
