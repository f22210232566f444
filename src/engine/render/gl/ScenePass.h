#pragma once

#include "engine/render/gl/Finisher.h"
#include "engine/render/gl/SurfaceBinding.h"

namespace ruvo::gl {

/// Draws one view of the scene in colour: solid meshes, the sky, then all that is see-through.
class ScenePass {
public:
    ScenePass(Device& device, Finisher& finisher) : device_(device), finisher_(finisher) {}

    void Gather(const View& view, const Drawables& drawables);
    /// The height of the mirror floor among what was gathered, if there is one.
    std::optional<float> MirrorHeight() const;
    /// Into the target, which has been begun. `shared` says which local lights shine, which of the shadow, lamp and
    /// mirror maps are bound, and whether wet roads may mirror the scene.
    void Draw(const Target& target, const SceneLight& light, Features shared, Color background);
    /// After `Draw` and once the picture is whole: keeps it for the wet roads of the next `Draw`.
    void KeepForWetRoads(const Target& picture);

private:
    const SurfaceBinding& BindingOf(const Material& material);
    bool MirrorLastPicture();
    void CaptureForWetRoads(const Target& target);
    void DrawBatch(const DrawList::Batch& batch);
    void DrawSky();
    void DrawRun(const QuadList::Run& run);

    Device& device_;
    Finisher& finisher_;
    View view_;
    const SceneLight* light_ = nullptr;
    Features shared_ = 0;
    float wetness_ = 0;
    bool wetRoadsDrawn_ = false, onGround_ = false;
    struct {
        Target picture;
        Mat4 viewProjection;
        Vec3 eye;
        std::int64_t frame = 0;
        bool valid = false;
    } mirrored_;
    DrawList meshes_;
    QuadList quads_;
    std::unordered_map<const Material*, SurfaceBinding> bindings_;
};

} // namespace ruvo::gl
