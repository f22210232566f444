#pragma once

#include "engine/render/Handles.h"
#include "engine/render/Image.h"

namespace ruvo {

class Window;

/// Draws the current run's cameras into a window. It may outlive a run, but not its window.
///
///     renderer.Draw();   // then the interface, then
///     window.Present();  // or, for a screenshot, renderer.ReadPixels()
class Renderer {
public:
    /// Of the last `Draw`, over all its passes.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        /// Processor time of the renderer's own work (choosing, sorting and batching what is drawn), without the
        /// driver's.
        double ownSeconds = 0;
    };

    explicit Renderer(Window& window);
    ~Renderer();

    /// The one that exists, or null.
    static Renderer* Current();

    /// Covers the whole window, with black if there is no camera. Afterwards the window's framebuffer and viewport are
    /// set, and depth test, culling, scissor and blending are off.
    void Draw();
    /// Draws the scene as it is, wet and at night, for a picture that nobody sees. That makes the meshes, textures and
    /// shaders which would otherwise halt the game when they are first needed.
    void Rehearse();
    /// What the window holds now.
    Image ReadPixels();
    Stats LastStats() const;

    /// The texture's name in OpenGL, uploaded if need be, for other painters. May change the 2D texture binding of the
    /// active unit, and nothing else.
    unsigned TextureName(const TexturePtr& texture);

    /// The driver's own words.
    std::string DeviceVersion() const;
    std::string DeviceName() const;

private:
    struct Pipeline;

    std::unique_ptr<Pipeline> pipeline_;
};

} // namespace ruvo
