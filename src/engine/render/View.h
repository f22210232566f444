#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

namespace ruvo {

class Camera;

/// One look at the scene: a camera's, its mirror image, or the sun's for a shadow map.
struct View {
    enum class Purpose { Picture, Mirror, NearShadow, FarShadow };

    Purpose purpose = Purpose::Picture;
    /// Where distances for haze and levels of detail count from.
    Vec3 eye{};
    Vec3 right = kRight, up = kUp, forward = kForward;
    float farClip = 0;
    LayerMask layers = kAllLayers;
    bool orthographic = false;
    /// The picture is mirrored, so triangles wind the other way.
    bool flipped = false;
    /// Distances to levels of detail are multiplied by this.
    float detailFalloff = 1;
    /// A mirror shows nothing that lies below this height.
    float floorHeight = -1e30f;
    /// The line of sight at the bottom left of the picture, and how it changes across and up.
    std::array<Vec3, 3> sight{};

    /// A camera's target is drawn upside down, which leaves its top row first like any texture's.
    static View Of(const Camera& camera);
    /// A box along `direction`, `radius` metres to each side of `center` and `depth` before and behind it.
    static View Box(Vec3 center, Quat direction, float radius, float depth);
    View MirroredAt(float height) const;

    const Mat4& ViewProjection() const { return viewProjection_; }
    bool CastsShadows() const { return purpose == Purpose::NearShadow || purpose == Purpose::FarShadow; }
    bool Sees(const Bounds& bounds) const;
    bool Sees(Vec3 center, float radius) const { return Sees(Bounds::Around(center, kOne * (2 * radius))); }
    bool Shows(int layer) const { return (layers & LayerBit(layer)) != 0; }
    bool Shows(const Object& object) const { return Shows(object.Layer()); }

private:
    struct Plane {
        Vec3 normal;
        float offset = 0;
    };

    void SetViewProjection(const Mat4& matrix);

    Mat4 viewProjection_;
    std::array<Plane, 6> planes_{};
};

} // namespace ruvo
