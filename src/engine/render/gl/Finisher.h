#pragma once

#include "engine/render/gl/Device.h"

namespace ruvo::gl {

/// The last steps of a picture: bloom round what is bright, smooth edges, the smear of speed, sharpening and darker
/// corners.
class Finisher {
public:
    struct Look {
        bool smoothEdges = false;
        float sharpening = 0;
        float bloom = 0;          ///< its strength; 0 skips it
        float bloomThreshold = 1; ///< the display brightness at which it begins
        float streak = 0;         ///< `Camera::streak`
        Vec2 streakFrom{0.5f, 0.5f};
    };

    /// A rectangle of a framebuffer, such as the window's, of the scene's size.
    struct Output {
        GLuint framebuffer = 0;
        int left = 0, bottom = 0;
    };

    explicit Finisher(Device& device) : device_(device) {}

    const Target& Finish(const Target& scene, const Look& look);
    /// Straight into the output, which saves copying the picture there.
    void Finish(const Target& scene, const Look& look, Output output);
    /// A blurred copy, `shrink` times smaller. `spread` is in fractions of the picture, to look alike at any size.
    const Target& Soften(const Target& picture, int shrink, Vec2 spread);
    /// In one step into `result`: a blurred copy in which only what covers the picture counts, by its alpha.
    void SoftenCovers(const Target& picture, Target& result, int shrink, Vec2 spread);
    /// Stretches a finished picture over `width` by `height` pixels of the output, filtered. A draw of its own, as a
    /// software rasteriser copies this way for less than by blitting.
    void Stretch(const Target& picture, Output output, int width, int height);
    /// Clears the target that is being drawn outside the circle that fits in it.
    void MaskRound(const Target& target);

private:
    /// Draws the bloom if the look has it, and returns the features of the last step.
    Features DrawBloom(const Target& scene, const Look& look);
    /// The last step, into what drawing is directed to.
    void FinishInto(const Target& scene, const Look& look, Features features);
    void Step(const Target& source, Target& result, int shrink, Features features, Vec4 values);
    /// Into what drawing is directed to.
    void Draw(const Target& source, Features features, std::span<const Vec4> values);

    Device& device_;
    Target bloom_, blurred_, finished_, halfSoftened_, softened_;
};

} // namespace ruvo::gl
