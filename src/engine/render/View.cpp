/*
 * Turns a camera, a box or an existing view into the matrix and planes for drawing and culling.
 * All three ways end in SetViewProjection, which derives the planes from the matrix, so the two
 * cannot drift apart.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"

namespace ruvo {
namespace {

/// The far clip only culls: backdrops are drawn out to here.
constexpr float kHorizon = 12000;

// Maps nearest to -1 and farthest to 1: with 1 and 11, depth is scaled by 0.2 and moved by -1.2.
Mat4 Orthographic(Vec2 half, float nearest, float farthest) {
    const float depth = farthest - nearest;
    return Mat4::Compose({0, 0, -(farthest + nearest) / depth}, {}, {1 / half.x, 1 / half.y, 2 / depth});
}

// Listed column by column. Depth along +z becomes w, so the shift, multiplied by z, moves the
// picture evenly at any distance.
Mat4 Perspective(Vec2 half, Vec2 shift, float nearest, float farthest) {
    const float depth = farthest - nearest;
    return {{1 / half.x, 0, 0, 0, 0, 1 / half.y, 0, 0, shift.x, shift.y, (farthest + nearest) / depth, 1, 0, 0,
             -2 * farthest * nearest / depth, 0}};
}

} // namespace

View View::Of(const Camera& camera) {
    const Object& object = camera.Owner();
    View view;
    view.eye = object.Position();
    view.right = object.Right();
    view.up = object.Up();
    view.forward = object.Forward();
    view.farClip = camera.farClip;
    view.layers = camera.cullingMask;
    view.orthographic = camera.orthographic;
    view.flipped = camera.target != nullptr;

    const float height = camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * kDegToRad / 2);
    // A negative height turns the picture upside down for a texture target; `sight` below follows
    // it through `upward`.
    const Vec2 half{height * camera.Aspect(), view.flipped ? -height : height};
    const Vec3 across = view.right * half.x, upward = view.up * half.y;
    const Vec2 shift = camera.lensShift;
    // The direction to the picture's corner at (-1, -1), then the steps across its full width and
    // height.
    view.sight = {view.forward - across * (1 + shift.x) - upward * (1 + shift.y), across * 2, upward * 2};
    const Mat4 projection = camera.orthographic ? Orthographic(half, camera.nearClip, camera.farClip)
                                                : Perspective(half, shift, camera.nearClip, kHorizon);
    view.SetViewProjection(projection * camera.ViewMatrix());
    return view;
}

// Reaches `depth` both ways from the centre, so things behind the centre are included.
View View::Box(Vec3 center, Quat direction, float radius, float depth) {
    View view;
    view.eye = center;
    view.orthographic = true;
    view.SetViewProjection(Orthographic({radius, radius}, -depth, depth) *
                           Mat4::Compose(center, direction).AffineInverse());
    return view;
}

View View::MirroredAt(float height) const {
    // Sends y to 2 * height - y: with a floor at 1, a point at 3 goes to -1.
    const Mat4 mirror = Mat4::Compose({0, 2 * height, 0}, {}, {1, -1, 1});
    View view = *this;
    view.purpose = Purpose::Mirror;
    // A reflection reverses the winding of triangles, as the upside-down projection does, so the
    // two cancel out.
    view.flipped = !flipped;
    view.floorHeight = height;
    view.eye = mirror.TransformPoint(eye);
    // Directions only change the sign of y; the floor's height matters to positions alone.
    for (Vec3* axis : {&view.right, &view.up, &view.forward, &view.sight[0], &view.sight[1], &view.sight[2]}) {
        axis->y = -axis->y;
    }
    // The mirror applies to world points first, so the scene itself is drawn unmoved.
    view.SetViewProjection(viewProjection_ * mirror);
    return view;
}

void View::SetViewProjection(const Mat4& matrix) {
    viewProjection_ = matrix;
    const auto row = [&m = matrix.m](int i) { return Plane{{m[i], m[4 + i], m[8 + i]}, m[12 + i]}; };
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Each pair comes from -w <= x <= w, and likewise for y and z: inside, both w + x and w -
        // x are at least 0.
        planes_[i] = {row(3).normal + row(i / 2).normal * side, row(3).offset + row(i / 2).offset * side};
    }
}

bool View::Sees(const Bounds& bounds) const {
    for (const Plane& plane : planes_) {
        // Picks the box's corner farthest along the normal. If even that lies behind the plane,
        // the whole box does.
        const Vec3 farthest = Max(plane.normal * bounds.min, plane.normal * bounds.max);
        if (farthest.x + farthest.y + farthest.z + plane.offset < 0) return false;
    }
    // In a mirrored view, drops what lies wholly at or under the floor, which would otherwise show
    // up in the reflection.
    return !bounds.Empty() && bounds.max.y > floorHeight;
}

} // namespace ruvo
