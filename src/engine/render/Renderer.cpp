/*
 * Draws a frame in two stages: first each camera with a target texture, then the main camera into
 * the window, so that the main picture can show what the others have just drawn. For the window
 * the light and its maps come first, then the gathering of what is seen, a mirrored view if a
 * floor asks for one, the scene itself and its finishing. The stages share one device, which
 * carries the frame's light, the statistics and the pretences of a rehearsal to them, and one list
 * of drawables taken at the start of the frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Finisher.h"
#include "engine/render/gl/LampMap.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/ShadowMaps.h"

namespace ruvo {
namespace {

/// What a quality level buys.
struct Level {
    float detailFalloff;
    // An upper limit handed to SceneLight::Of; outdoors on a software device PrepareLight replaces
    // it with 1.
    int localLights;
    bool smoothEdges, mirrors, bloom;
};
// One row for each value of Quality::level. A row left out would still compile and be all zeros
// and false, so keep it in step with kLevelCount.
constexpr Level kLevels[Quality::kLevelCount] = {{1.7f, 1, false, false, false},
                                                 {1.3f, 4, true, true, false},
                                                 {1, 4, true, true, true},
                                                 {0.7f, 4, true, true, true}};

constexpr int kSamples = 4;
/// Enough to draw with the smear of speed at any size.
constexpr float kLeastStreak = 0.02f;
constexpr Vec2 kFloorBlur{0.0011f, 0.0028f};

Renderer* current = nullptr;

// Never below 1, so that a target always has an area: 1280 at 0.6 gives 768, while 3 at 0.1 rounds
// to 0 and becomes 1.
int Scaled(int size, float factor) { return Max(RoundToInt(static_cast<float>(size) * factor), 1); }

// Needs a current OpenGL context: without one glGetString returns null, from which no string may
// be made.
std::string DriverText(GLenum topic) { return reinterpret_cast<const char*>(glGetString(topic)); }

} // namespace

// The order of the members matters: the device is built before everything that takes a reference
// to it, and the finisher before the two passes. They are destroyed in reverse.
struct Renderer::Pipeline {
    using Kind = gl::Target::Kind;

    Window& window;
    gl::Device device;
    gl::ShadowMaps shadows{device};
    gl::LampMap lamps{device};
    gl::Finisher finisher{device};
    // Two passes, because a mirror is gathered and drawn between the gathering and the drawing of
    // the main picture. With a single one the mirror's contents would get in the way of the
    // picture's.
    gl::ScenePass picture{device, finisher}, aside{device, finisher};
    gl::Target scene, mirror;
    Drawables drawables;

    explicit Pipeline(Window& output) : window(output) {}

    // The plain path: no local lights, no shadow or lamp maps, no mirrors, bloom or multisampling.
    // It sets the device's light for itself, so PrepareLight must set it again for the main
    // picture.
    void DrawToTexture(const Camera& camera) {
        const View view = View::Of(camera);
        const SceneLight light = SceneLight::Of(view, 0);
        device.frame.SetLight(light);
        gl::Target& target = device.resources.TargetOf(camera.target);
        target.Begin(Kind::ColorAndDepth, camera.target->Width(), camera.target->Height());
        aside.Gather(view, drawables);
        aside.Draw(target, light, 0, camera.background);
        if (camera.roundTarget) finisher.MaskRound(target);
    }

    /// Chooses the light and draws its maps. Returns the features with which surfaces read it.
    gl::Features PrepareLight(const View& view, const Level& level, SceneLight& light) {
        const Environment& environment = Environment::Get();
        const bool outdoors = environment.sky != nullptr;
        // Outdoors a software device gets one local light whatever the level; indoors it keeps the
        // level's number.
        const int localLimit = device.software && outdoors ? 1 : level.localLights;
        device.Own([&] { light = SceneLight::Of(view, localLimit); });
        // A rehearsed night puts the sun straight below and must come before SetLight, which hands
        // the air on to the device.
        if (device.pretence.night) light.air = {.toSun = -kUp, .night = 1};
        device.frame.SetLight(light);

        // A scene with a sky is at night when its sun exists but is hidden. Having no sun object
        // at all does not count as night.
        const bool night = device.pretence.night || (outdoors && environment.sun && !IsShown(environment.sun));
        // At night the shadow maps are neither updated nor among the features.
        const gl::Features sunAndLamps =
            (night ? 0 : shadows.Update(view, light, drawables)) | lamps.Update(view, night);
        // Headlights may come on at any moment, and must not wait for shaders of their own.
        if (outdoors && localLimit == 1) return sunAndLamps | gl::kOneLight;
        // Outdoors the four-light feature is set even while no lamp is near, for the reason above.
        // Indoors it depends on whether a light was chosen, and a single one also takes this path.
        return sunAndLamps | gl::When(outdoors || !light.local.empty(), gl::kFourLights);
    }

    void DrawMirror(const View& view, const SceneLight& light, gl::Features shared, Color background, int width,
                    int height) {
        // The blur hides the lower resolution: for a picture of 1280 by 720 the mirror has 960 by
        // 540, or 640 by 360 in software.
        const float scale = device.software ? 0.5f : 0.75f;
        mirror.Begin(Kind::ColorAndDepth, Scaled(width, scale), Scaled(height, scale));
        aside.Gather(view, drawables);
        aside.Draw(mirror, light, shared, background);
        // Must stay bound until the main picture is drawn, which reads it through kMirror.
        gl::Bind(gl::Unit::Mirror, finisher.Soften(mirror, 1, kFloorBlur).Texture());
    }

    /// Finished straight onto `output` if there is one; else into a target of the finisher's, which is returned.
    const gl::Target* DrawPicture(const Camera& camera, int width, int height,
                                  std::optional<gl::Finisher::Output> output) {
        // The clamp keeps a level outside 0..3 from reading beyond the table.
        const Level& level = kLevels[Clamp(Quality::Get().level, 0, Quality::kLevelCount - 1)];
        const bool outdoors = Environment::Get().sky != nullptr;
        View view = View::Of(camera);
        view.detailFalloff = level.detailFalloff;
        SceneLight light;
        gl::Features shared = PrepareLight(view, level, light);

        picture.Gather(view, drawables);
        // The floor's height is known only after Gather. A mirror floor takes precedence over wet
        // roads, so the two features are not set together.
        if (const auto floor = picture.MirrorHeight(); floor && level.mirrors) {
            DrawMirror(view.MirroredAt(*floor), light, shared, camera.background, width, height);
            shared |= gl::kMirror;
        } else if (level.mirrors && outdoors) {
            shared |= gl::kWetMirror;
        }
        // Multisampling more than doubles a software rasteriser's work, which the smoothing of the finished picture
        // does for little: there it is only for the showroom.
        const bool multisampled = level.smoothEdges && (!device.software || !outdoors);
        scene.Begin(Kind::ColorAndDepth, width, height, multisampled ? kSamples : 1);
        picture.Draw(scene, light, shared, camera.background);
        // Merges the samples, which has to happen before the finisher reads the scene as a
        // texture.
        scene.Resolve();

        // Indoors counts as half dark: on a graphics card at a level with bloom that gives a
        // strength of 0.5 and a threshold of 0.675.
        const float dark = outdoors ? light.air.night : 0.5f;
        const bool blooms = level.bloom && (dark > 0 || !device.software);
        // Edges are smoothed here only if multisampling has not done it. Sharpening makes up for a
        // picture smaller than the window: a render scale of 0.6 gives 0.64, and 1 or more gives
        // none. A rehearsal at speed forces some streak even on a camera at rest.
        const gl::Finisher::Look look{.smoothEdges = level.smoothEdges && !multisampled,
                                      .sharpening = 1.6f * Clamp01(1 - Quality::Get().renderScale),
                                      .bloom = blooms ? Lerp(device.software ? 0 : 0.2f, 0.8f, dark) : 0,
                                      .bloomThreshold = Lerp(0.85f, 0.5f, dark),
                                      .streak = device.pretence.fast ? Max(camera.streak, kLeastStreak) : camera.streak,
                                      .streakFrom = camera.streakFrom};
        const gl::Target* finished = nullptr;
        if (output) {
            finisher.Finish(scene, look, *output);
        } else {
            finished = &finisher.Finish(scene, look);
        }
        // The scene is already drawn by now, so what is kept here can serve a later draw at the
        // earliest.
        picture.KeepForWetRoads(scene);
        return finished;
    }

    void DrawToWindow(const Camera* camera) {
        const int width = window.Width(), height = window.Height();
        // Without a camera the area is empty, which is harmless as the method returns after
        // clearing.
        const Camera::Viewport area = camera ? camera->viewport : Camera::Viewport{0, 0, 0, 0};
        const int left = RoundToInt(area.x * static_cast<float>(width)), across = Scaled(width, area.width);
        const int bottom = RoundToInt(area.y * static_cast<float>(height)), upward = Scaled(height, area.height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        // A picture that fills the window overwrites every pixel, so clearing is needed only when
        // some border stays uncovered.
        if (!camera || across < width || upward < height) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (!camera) return;
        // Above 1 the picture is drawn larger than its area and shrunk. An area of 1920 by 1080 at
        // 0.6 is drawn with 1152 by 648.
        const float scale = Clamp(Quality::Get().renderScale, 0.1f, 2.0f);
        const int pictureWidth = Scaled(across, scale), pictureHeight = Scaled(upward, scale);
        // At the window's own size the finished picture goes straight there, without a copy.
        const bool fits = pictureWidth == across && pictureHeight == upward;
        const gl::Target* drawn =
            DrawPicture(*camera, pictureWidth, pictureHeight,
                        fits ? std::optional(gl::Finisher::Output{0, left, bottom}) : std::nullopt);
        // Null means that DrawPicture has already finished onto the window.
        if (drawn) finisher.Stretch(*drawn, {0, left, bottom}, across, upward);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
};

// Only one renderer may exist at a time: the pointer holds the latest, and any destructor clears
// it.
Renderer::Renderer(Window& window) : pipeline_(std::make_unique<Pipeline>(window)) { current = this; }

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::Draw() {
    pipeline_->device.stats = {};
    pipeline_->device.resources.BeginFrame();
    // Taken once for all cameras of the frame, so that each view chooses from the same list.
    pipeline_->device.Own([&drawables = pipeline_->drawables] { drawables.Take(); });
    // A scissor left on by the interface would cut off clears as well as drawing.
    glDisable(GL_SCISSOR_TEST);
    for (const Camera* camera : Camera::All()) {
        if (camera->target) pipeline_->DrawToTexture(*camera);
    }
    pipeline_->DrawToWindow(Camera::Main());

    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// Draws once as things are, and with a sky three times more: wet at speed, at night, and all of
// these together. Nothing is presented in between.
void Renderer::Rehearse() {
    Draw();
    if (!Environment::Get().sky) return;
    for (const gl::Pretence pretence :
         {gl::Pretence{.wet = true, .fast = true}, {.night = true}, {.night = true, .wet = true, .fast = true}}) {
        pipeline_->device.pretence = pretence;
        Draw();
    }
    // Without this the next real frame would still be drawn wet, fast and at night.
    pipeline_->device.pretence = {};
}

Image Renderer::ReadPixels() {
    Image image(pipeline_->window.Width(), pipeline_->window.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, while an Image starts at the top. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    }
    // Blending leaves arbitrary alpha in the window, which would make a saved picture see-through.
    for (Rgba& pixel : image.pixels) pixel.a = 255;
    return image;
}

Renderer::Stats Renderer::LastStats() const { return pipeline_->device.stats; }

unsigned Renderer::TextureName(const TexturePtr& texture) { return pipeline_->device.resources.NameOf(texture); }

std::string Renderer::DeviceVersion() const { return DriverText(GL_VERSION); }

std::string Renderer::DeviceName() const { return DriverText(GL_RENDERER); }

} // namespace ruvo
