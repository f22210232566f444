#pragma once

#include "engine/render/Handles.h"
#include "engine/render/Listed.h"

namespace ruvo {

/// The layer of the map and its icons, which a camera leaves out unless it is told otherwise.
inline constexpr int kMapLayer = 11;

/// Looks along its object's +z. Of those without a `target`, the one enabled last draws the window.
class Camera : public Listed<Camera> {
public:
    /// A part of the window, in fractions of it from the bottom left.
    struct Viewport {
        float x = 0, y = 0, width = 1, height = 1;
    };

    float fieldOfView = 60; ///< vertical
    float nearClip = 0.2f;
    float farClip = 600;
    bool orthographic = false;
    float orthographicSize = 5; ///< half the height, metres
    /// Slides the picture without turning the camera; (1, 0) puts its centre on the right edge.
    Vec2 lensShift;
    LayerMask cullingMask = kAllLayers & ~LayerBit(kMapLayer);
    Viewport viewport;
    /// Shows where there is no sky: indoors, and always for an orthographic camera.
    Color background = kBlack;
    /// From `Texture::Target`: the camera draws there, without shadows or haze, instead of to the window.
    TexturePtr target;
    /// The target is clear outside the circle that fits in it.
    bool roundTarget = false;
    /// The picture is smeared away from `streakFrom` (0..1 from its bottom left), as by moving fast toward it: by this
    /// fraction of the picture's height at its far corners, and not at all near that point.
    float streak = 0;
    Vec2 streakFrom{0.5f, 0.5f};

    /// Null when no camera draws the window.
    static Camera* Main();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    /// x and y are 0..1 across the picture from its bottom left; z is metres in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;

    void OnEnable() override;

private:
    /// Half the picture's size, in metres, at that depth.
    Vec2 HalfExtent(float depth) const;

    int turn_ = 0; ///< higher for a camera that was enabled later
};

} // namespace ruvo
