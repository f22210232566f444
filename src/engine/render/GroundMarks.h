#pragma once

#include <optional>

#include "engine/render/Listed.h"

namespace ruvo {

/// The tyre marks of a scene: a ring of points, of which the oldest make room for the new.
class SkidMarks : public Listed<SkidMarks> {
public:
    static constexpr int kCapacity = 1024;

    struct Mark {
        Vec3 position;
        Vec3 side; ///< half the width, across the direction of travel
        float intensity = 0;
        int previous = -1;
    };

    /// Adds a point, in world space, joined to the one numbered `previous` (-1 starts a new mark), and returns its
    /// number. `intensity` is 0..1.
    int Add(Vec3 position, Vec3 normal, float intensity, int previous, float width = 0.26f);

    /// Null for a number that was never given out or has been overwritten.
    const Mark* Find(int number) const;
    const std::vector<Mark>& Marks() const { return marks_; }

private:
    std::vector<Mark> marks_;
    int next_ = 0;
};

/// A soft dark patch on the ground under its object, which makes a car sit on the road in any light.
class BlobShadow : public Listed<BlobShadow> {
public:
    Vec2 size{2.4f, 5}; ///< across and along, metres
    float strength = 0.7f;
    /// What it falls on. With no layers it lies in the plane of the object's own origin.
    LayerMask groundLayers = 0;

    struct Patch {
        Vec3 center, normal;
        float strength = 0; ///< fainter the higher the object is above it
    };
    std::optional<Patch> OnGround() const;
};

/// Lays a flat picture over a surface by keeping its object's mesh a little above it.
class DecalProjector : public Component {
public:
    /// Metres, along the object's +y.
    float Distance() const { return distance_; }
    void SetDistance(float distance);

private:
    float distance_ = 0;
};

} // namespace ruvo
