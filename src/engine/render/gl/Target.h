#pragma once

#include "engine/render/gl/Gl.h"

namespace ruvo::gl {

/// Something to draw into and then read as a texture.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, Shadow };

    /// Makes it that size unless it is already, and directs drawing to all of it. With `samples` above 1 the edges of
    /// triangles are smoothed, and `Resolve` must follow the drawing.
    void Begin(Kind kind, int width, int height, int samples = 1);
    /// Directs drawing to it again.
    void Resume() const;
    void Resolve() const;

    GLuint Texture() const { return texture_; }
    GLuint Framebuffer() const { return framebuffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Allocate(Kind kind);

    TextureName texture_;
    FramebufferName framebuffer_, sampledFramebuffer_;
    RenderbufferName depth_, sampledColor_;
    int width_ = 0, height_ = 0, samples_ = 1;
};

} // namespace ruvo::gl
