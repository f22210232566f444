#pragma once

#include <memory>

namespace ruvo::ui {

/// Draws the current run's canvases over what the window holds, at the size of `Screen`. Make it after the window's
/// renderer and end it before; it may outlive a run.
///
///     renderer.Draw();
///     painter.Draw();
///     window.Present();
class Painter {
public:
    /// Of the last `Draw`.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Throws a `FatalError` when a font or a shader is missing.
    Painter();
    ~Painter();

    void Draw();
    Stats LastStats() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace ruvo::ui
