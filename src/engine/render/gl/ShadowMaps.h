#pragma once

#include "engine/render/gl/Device.h"

namespace ruvo::gl {

/// The sun's shadows. A fine map of all that is near the camera is drawn every frame. A coarse one of the fixed world
/// reaches far beyond it, and is renewed a few meshes at a time while the last one is still in use.
class ShadowMaps {
public:
    explicit ShadowMaps(Device& device) : device_(device) {}

    /// Draws and binds the maps for a camera's view, and returns the features that read them.
    Features Update(const View& camera, const SceneLight& light, const Drawables& drawables);

private:
    struct FarMap {
        Target target;
        View view;
        Vec3 center, toLight;
        std::size_t census = 0; ///< how many fixed casters the scene had
    };

    void DrawNear(const View& camera, Vec3 toLight, const Drawables& drawables);
    void UpdateFar(const View& camera, Vec3 toLight, const Drawables& drawables, std::size_t census);
    void BeginFar(const View& camera, Vec3 center, Vec3 toLight, const Drawables& drawables, std::size_t census);
    /// Draws about that many triangles more of the coming far map, and puts it in use once it is whole.
    void ContinueFar(int triangles);
    void Begin(Target& target, const View& view, int size, bool clear);
    void DrawCaster(const DrawList::Batch& batch);

    Device& device_;
    Target near_;
    Vec3 nearCenter_;
    DrawList nearCasters_, farCasters_;
    FarMap far_, coming_;
    std::size_t farDrawn_ = 0;
    bool renewing_ = false;
};

} // namespace ruvo::gl
