/*
 * Keeps a texture that can be drawn into, with the framebuffers and renderbuffers this takes.
 * Begin allocates when the size or sample count changes and then lets Resume bind the buffer to
 * draw to. With more than one sample, drawing goes to a separate multisampled framebuffer, and the
 * texture receives the picture only when Resolve copies it over.
 */
#include "engine/render/gl/Target.h"

namespace ruvo::gl {

void Target::Begin(Kind kind, int width, int height, int samples) {
    if (width != width_ || height != height_ || samples != samples_) {
        width_ = width;
        height_ = height;
        samples_ = samples;
        Allocate(kind);
    }
    // Allocate leaves its own bindings behind, so the drawing buffer and viewport are set after it
    // as well.
    Resume();
}

void Target::Resume() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? sampledFramebuffer_ : framebuffer_);
    glViewport(0, 0, width_, height_);
}

void Target::Allocate(Kind kind) {
    const bool shadow = kind == Kind::Shadow;
    Bind(Unit::Main, texture_);
    if (shadow) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width_, height_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    // The framebuffers and the colour buffer are replaced at each allocation, while the texture
    // keeps its name and only gets new storage.
    framebuffer_ = {};
    sampledFramebuffer_ = {};
    sampledColor_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_,
                           0);
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 asks GL for ordinary single-sampled storage, to match the texture beside
        // it.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples_ > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_);
        attach(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to whichever framebuffer was bound last: the multisampled one if there is one,
    // otherwise the texture's.
    if (kind == Kind::ColorAndDepth) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Target::Resolve() const {
    if (samples_ <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // A multisampled source needs rectangles of equal size. Only colour is copied, and the
    // texture's framebuffer stays bound for drawing until Resume.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace ruvo::gl
