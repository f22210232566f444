/*
 * Runs the post-processing steps, each a draw of the whole screen that reads one target and writes
 * another. Both forms of `Finish` make the bloom first, then direct drawing to their own
 * destination and let `FinishInto` combine everything in one draw. `Step` directs drawing to its
 * result, while `Draw` leaves the destination to its caller. The targets are kept between calls,
 * so a returned reference shows the new picture after the next call of the same kind.
 */
#include "engine/render/gl/Finisher.h"

namespace ruvo::gl {
namespace {

/// Bloom is worked out at about this height, so that it spreads alike at every resolution.
constexpr int kBloomRows = 108;

/// Under this many pixels at the corners the smear of speed shows nowhere, so it is not drawn.
constexpr float kLeastSmear = 0.75f;

// A streak of 0.001 makes 0.72 pixels at 720 rows and is left out; at 1080 rows it makes 1.08 and
// is drawn.
bool Smears(const Finisher::Look& look, const Target& scene) {
    return look.streak * static_cast<float>(scene.Height()) > kLeastSmear;
}

Vec2 TexelOf(const Target& target) {
    return {1 / static_cast<float>(target.Width()), 1 / static_cast<float>(target.Height())};
}

} // namespace

const Target& Finisher::Finish(const Target& scene, const Look& look) {
    const Features features = DrawBloom(scene, look);
    finished_.Begin(Target::Kind::Color, scene.Width(), scene.Height());
    FinishInto(scene, look, features);
    return finished_;
}

void Finisher::Finish(const Target& scene, const Look& look, Output output) {
    const Features features = DrawBloom(scene, look);
    // Must come after `DrawBloom`, whose steps direct drawing to the bloom's own targets.
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    glViewport(output.left, output.bottom, scene.Width(), scene.Height());
    FinishInto(scene, look, features);
}

void Finisher::FinishInto(const Target& scene, const Look& look, Features features) {
    const Vec2 texel = TexelOf(scene);
    // The smear is measured in the picture's own pixels, so that it looks alike at any size.
    const float aspect = static_cast<float>(scene.Width()) / static_cast<float>(scene.Height());
    const Vec4 values[] = {
        {texel.x, texel.y, look.sharpening, look.bloom},
        {look.streakFrom.x, look.streakFrom.y, look.streak * static_cast<float>(scene.Height()), aspect}};
    Draw(scene, features | When(Smears(look, scene), kSpeedSmear), values);
}

Features Finisher::DrawBloom(const Target& scene, const Look& look) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const Vec2 texel = TexelOf(scene);
    if (look.bloom > 0) {
        // 1080 rows are shrunk 10 times to 108, and 720 rows 6 times to 120. Fewer than 216 rows
        // are not shrunk at all.
        const int shrink = Max(scene.Height() / kBloomRows, 1);
        // A quarter of the shrinking, in texels of the scene: 2.5 of them when it is 10.
        const Vec2 reach = texel * (static_cast<float>(shrink) / 4);
        Step(scene, bloom_, shrink, kBrightParts, {reach.x, reach.y, look.bloomThreshold});
        Step(bloom_, blurred_, 1, kBlur, {TexelOf(bloom_).x, 0});
        // The blur runs across and then up, which costs far fewer reads than a square of the same
        // width. Two targets take turns, because a target cannot be read while it is drawn into.
        Step(blurred_, bloom_, 1, kBlur, {0, TexelOf(bloom_).y});
        // Stays bound for the last step, since `Draw` replaces the texture of the main unit only.
        Bind(Unit::Second, bloom_.Texture());
    }
    return When(look.bloom > 0, kBloom) | When(look.smoothEdges, kSmoothEdges);
}

const Target& Finisher::Soften(const Target& picture, int shrink, Vec2 spread) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The first step does all the shrinking, so the second one works on the small picture.
    Step(picture, halfSoftened_, shrink, kBlur, {spread.x, 0});
    Step(halfSoftened_, softened_, 1, kBlur, {0, spread.y});
    return softened_;
}

void Finisher::SoftenCovers(const Target& picture, Target& result, int shrink, Vec2 spread) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Step(picture, result, shrink, kBlur | kWetMirror, {spread.x, spread.y});
}

void Finisher::Step(const Target& source, Target& result, int shrink, Features features, Vec4 values) {
    // A side shorter than `shrink` would divide to 0, and a target needs at least one pixel.
    result.Begin(Target::Kind::Color, Max(source.Width() / shrink, 1), Max(source.Height() / shrink, 1));
    Draw(source, features, {&values, 1});
}

void Finisher::Draw(const Target& source, Features features, std::span<const Vec4> values) {
    Bind(Unit::Main, source.Texture());
    device_.programs.Use(Shader::Post, features, values);
    device_.DrawScreen();
}

void Finisher::Stretch(const Target& picture, Output output, int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    glViewport(output.left, output.bottom, width, height);
    Draw(picture, kStretch, {});
}

void Finisher::MaskRound(const Target& target) {
    const Vec4 values{TexelOf(target).x};
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Leaves the colour as it is and multiplies the target's alpha by the shader's: 0 clears it
    // and 1 keeps it.
    glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_SRC_ALPHA);
    device_.programs.Use(Shader::Post, kRoundMask, {&values, 1});
    device_.DrawScreen();
}

} // namespace ruvo::gl
