#pragma once

#include <string>

struct SDL_Window;

namespace ruvo {

/// The game's window with its OpenGL ES 3 context. One exists at a time.
class Window {
public:
    struct Options {
        std::string title = "Ruvo";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Needs no display: for screenshots and measurements.
        bool hidden = false;
    };

    /// Throws a `FatalError` when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pixels; they follow the player's resizing.
    int Width() const;
    int Height() const;
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Shows what was drawn. A hidden window waits until the drawing is finished instead.
    void Present();
    /// The refreshes a second of the display that `Present` waits for; 0 when it does not wait.
    int RefreshRate() const;

private:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    void Close();

    Area windowed_; ///< where it stood before it went full screen
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool hidden_ = false;
    bool waitsForDisplay_ = false;
};

} // namespace ruvo
