#include "engine/render/gl/ScenePass.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/Environment.h"

namespace ruvo::gl {
namespace {

/// Marks on the ground go over every layer of decals.
constexpr int kGroundMarkLayer = 4;

constexpr int kWetMirrorRows = 108;
constexpr Vec2 kWetBlur{0.0012f, 0.009f};
/// Metres that the eye may move from one frame's picture to the next before wet roads no longer mirror the last one.
constexpr float kWetMirrorLeap = 12;

void SetDecalLayer(int layer) {
    Switch(GL_POLYGON_OFFSET_FILL, layer != 0);
    if (layer != 0) glPolygonOffset(-0.5f - 0.25f * static_cast<float>(layer), -3 * static_cast<float>(layer));
}

} // namespace

void ScenePass::Gather(const View& view, const Drawables& drawables) {
    view_ = view;
    device_.Own([&] { meshes_.Gather(view, drawables); });
}

std::optional<float> ScenePass::MirrorHeight() const {
    for (const auto* list : {&meshes_.solid, &meshes_.blended}) {
        for (const DrawList::Batch& batch : *list) {
            if (batch.material->HasKeyword("_MIRROR")) return batch.bounds.max.y;
        }
    }
    return std::nullopt;
}

void ScenePass::Draw(const Target& target, const SceneLight& light, Features shared, Color background) {
    light_ = &light;
    shared_ = shared;
    wetness_ = 0;
    wetRoadsDrawn_ = false;
    bool capture = (shared_ & kWetMirror) && !MirrorLastPicture();
    onGround_ = false;
    device_.BeginView(view_, target);
    const bool underSky = Environment::Get().sky && !view_.orthographic;
    if (underSky) background = kClear;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    device_.UploadInstances(meshes_);
    for (const DrawList::Batch& batch : meshes_.solid) {
        // Roads and the ground round them come after all that stands on them, which alone wet roads mirror.
        if (!onGround_ && (shared_ & kWetMirror) && (BindingOf(*batch.material).features & kWet)) {
            onGround_ = true;
            if (capture) CaptureForWetRoads(target);
        }
        DrawBatch(batch);
    }
    SetDecalLayer(0);
    glDepthMask(GL_FALSE);
    if (underSky) DrawSky();

    glEnable(GL_BLEND);
    // What is see-through keeps the alpha of what it is in front of, which says what wet roads mirror.
    if (shared_ & kWetMirror) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    device_.Own([&] { quads_.Gather(view_, light, wetness_); });
    device_.UploadQuads(quads_.corners);
    auto blended = meshes_.blended.begin();
    for (; blended != meshes_.blended.end() && blended->material->decalLayer != 0; ++blended) DrawBatch(*blended);
    SetDecalLayer(kGroundMarkLayer);
    DrawRun(quads_.runs[0]);
    for (; blended != meshes_.blended.end(); ++blended) DrawBatch(*blended);
    SetDecalLayer(0);
    for (const QuadList::Run& run : std::span(quads_.runs).subspan(1)) DrawRun(run);
    bindings_.clear();
}

void ScenePass::KeepForWetRoads(const Target& picture) {
    mirrored_.valid = wetRoadsDrawn_;
    if (!wetRoadsDrawn_) return;
    finisher_.SoftenCovers(picture, mirrored_.picture, Max(picture.Height() / kWetMirrorRows, 1), kWetBlur);
    mirrored_.viewProjection = view_.ViewProjection();
    mirrored_.eye = view_.eye;
    mirrored_.frame = Time::FrameCount();
}

/// Waiting for the picture in the middle of drawing it idles a software rasteriser's threads, so wet roads mirror the
/// one before, as it was seen. What has moved since is a frame behind, under a blur.
bool ScenePass::MirrorLastPicture() {
    const bool usable = mirrored_.valid && Time::FrameCount() - mirrored_.frame <= 1 &&
                        Distance(mirrored_.eye, view_.eye) < kWetMirrorLeap;
    if (usable) Bind(Unit::Mirror, mirrored_.picture.Texture());
    device_.frame.mirroredViewProjection = usable ? mirrored_.viewProjection : view_.ViewProjection();
    return usable;
}

/// Without a picture before this one, the roads mirror what has been drawn of this one when they come, since they are
/// drawn after all that stands on them.
void ScenePass::CaptureForWetRoads(const Target& target) {
    target.Resolve();
    finisher_.SoftenCovers(target, mirrored_.picture, Max(target.Height() / kWetMirrorRows, 1), kWetBlur);
    Bind(Unit::Mirror, mirrored_.picture.Texture());
    target.Resume();
    glEnable(GL_DEPTH_TEST);
}

const SurfaceBinding& ScenePass::BindingOf(const Material& material) {
    const auto [found, isNew] = bindings_.try_emplace(&material);
    if (isNew) found->second = SurfaceBinding::Of(material, device_.white, device_.pretence);
    return found->second;
}

void ScenePass::DrawBatch(const DrawList::Batch& batch) {
    const SurfaceBinding& binding = BindingOf(*batch.material);
    constexpr Features kMirrors = kMirror | kWetMirror;
    Features features = binding.features & (shared_ | ~kMirrors);
    if (!(features & kUnlit)) features |= shared_ & ~kMirrors;
    auto values = binding.values;
    values[5].y = batch.receiveShadows ? 1 : 0;
    values[5].w = onGround_ ? 0 : 1;
    device_.programs.Use(Shader::Surface, features, values);

    for (int unit = 0; unit < Count(binding.textures); ++unit) {
        if (binding.textures[unit]) device_.resources.BindTexture(static_cast<Unit>(unit), binding.textures[unit]);
    }
    if (features & kPanorama) device_.resources.BindTexture(Unit::Panorama, binding.panorama);
    if (features & (kWet | kWater)) device_.resources.BindTexture(Unit::Noise, device_.noise);
    wetness_ = Max(wetness_, binding.wetness);
    wetRoadsDrawn_ = wetRoadsDrawn_ || (features & kWetMirror && features & kWet);
    SetDecalLayer(batch.material->decalLayer);
    device_.DrawBatch(batch);
}

void ScenePass::DrawSky() {
    const Vec4 sight[] = {Pack(view_.sight[0]), Pack(view_.sight[1]), Pack(view_.sight[2])};
    device_.programs.Use(Shader::Sky, When(light_->air.toSun.y < -0.04f, kNight) | (shared_ & kWetMirror), sight);
    device_.resources.BindTexture(Unit::Noise, device_.noise);
    device_.DrawScreen();
}

void ScenePass::DrawRun(const QuadList::Run& run) {
    if (run.quadCount == 0) return;
    device_.programs.Use(Shader::Quad, 0);
    device_.resources.BindTexture(Unit::Main, run.texture ? run.texture : device_.specks);
    device_.DrawQuads(run.firstQuad, run.quadCount);
}

} // namespace ruvo::gl
