/*
 * Opens an SDL window with an OpenGL ES 3 context and settles how its frames meet the display. The
 * constructor goes in a fixed order: video driver, context attributes, window, context, and then,
 * for a visible window, full screen and the wait for the display. `hidden_` decides most branches:
 * a hidden window uses the offscreen driver, never goes full screen and does not swap. `Close`
 * serves both the destructor and a constructor that fails halfway, so it copes with a missing
 * window or context.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"

namespace ruvo {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 240;
// Refreshes a second
constexpr int kUsualRefreshRate = 60, kFastRefreshRate = 80;

// The mode starts zeroed, so a failed query and a display that reports no rate both give 60.
int RefreshRateAt(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

/// Left to itself, SDL would fall back to a window that nobody sees. SDL_VIDEODRIVER still overrides a visible one's.
void ChooseDrivers(bool hidden) {
    // SDL tries the names from left to right, so X11 comes first even in a Wayland session.
    const char* visible = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : visible,
                            hidden ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
}

} // namespace

Window::Window(const Options& options) : hidden_(options.hidden) {
    ChooseDrivers(hidden_);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL then leaves interrupt and terminate signals alone instead of turning them into quit
    // events, so they still end the process.
    if (hidden_) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(Format("no display: {}", SDL_GetError()));

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (hidden_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The message is taken before `Close`, whose SDL calls could replace the error. `Close` is
        // called by hand because a constructor that throws never reaches its destructor.
        const std::string message = Format("no OpenGL ES 3: {}", SDL_GetError());
        Close();
        throw FatalError(message);
    }
    if (hidden_) return;

    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SetFullscreen(options.fullscreen);
    // A frame that missed its refresh is shown at once. Not so on a fast display: there every frame would tear.
    const bool showsLateFrames = RefreshRateAt(window_) < kFastRefreshRate;
    // Interval -1 waits but lets late frames through, and 1 always waits. At 60 Hz, -1 is tried
    // first and 1 if the driver refuses it; at 144 Hz, 1 is asked for directly. If both are
    // refused, `RefreshRate` reports 0.
    waitsForDisplay_ = (showsLateFrames && SDL_GL_SetSwapInterval(-1) == 0) || SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() { Close(); }

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A hidden window sets this hint with override priority, which would outrank the normal
    // priority of a visible window opened later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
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

// The flag for desktop full screen contains this bit, so the test finds both kinds.
bool Window::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    // Leaving early when nothing changes also protects `windowed_`: a second call to go full
    // screen would save the screen's own area there.
    if (hidden_ || fullscreen == Fullscreen()) return;
    // The window is also placed by hand, because without a window manager nobody else does it.
    const auto place = [this](const Area& area) {
        SDL_SetWindowPosition(window_, area.x, area.y);
        SDL_SetWindowSize(window_, area.width, area.height);
    };
    if (!fullscreen) {
        SDL_SetWindowFullscreen(window_, 0);
        return place(windowed_);
    }
    // Saved before `place` moves the window, or there would be nothing to go back to.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    if (SDL_Rect screen; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
        place({screen.x, screen.y, screen.w, screen.h});
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Window::RefreshRate() const { return waitsForDisplay_ ? RefreshRateAt(window_) : 0; }

void Window::Present() {
    if (hidden_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

} // namespace ruvo
