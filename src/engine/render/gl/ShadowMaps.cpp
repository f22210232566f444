/*
 * Draws the depth maps from which surfaces read the sun's shadows, and sets the matrices and texel
 * sizes for reading them. Update counts the fixed casters, lets UpdateFar decide whether the far
 * map is redrawn at once, in portions or not at all, then has DrawNear redraw the near one.
 * Portions go into `coming_` while `far_` stays in use, and ContinueFar swaps the two when the
 * last batch is drawn.
 */
#include "engine/render/gl/ShadowMaps.h"

#include <algorithm>
#include <climits>

#include "engine/render/Environment.h"
#include "engine/render/Quality.h"

namespace ruvo::gl {
namespace {

/// By `Quality::ShadowResolution`.
constexpr int kNearSizes[] = {1024, 1536, 2048, 3072};
constexpr int kFarSize = 1536;

// Metres
constexpr float kNearDepth = 350;
constexpr float kFarRadius = 300, kFarDepth = 700, kFarLead = 140;
constexpr float kFarDrift = 45, kFarLost = 200;
// Degrees that the light may turn
constexpr float kFarTurn = 0.3f, kFarTurnLost = 3;

/// What renewing the far map may add to one frame.
constexpr int kFarTrianglesPerFrame = 6000, kFarTrianglesPerCall = 500;

/// A surface looks this many texels along its normal, so as not to shade itself.
constexpr float kNormalOffset = 1.6f;
constexpr float kFaintestShadow = 0.12f;

// The second vector is fixed, so the map's axes turn with the light and not with the camera.
Quat Aim(Vec3 toLight) { return Quat::Facing(-toLight, Normalized(Vec3{-0.5f, 0.1f, 0.87f})); }

/// Goes from `last` towards `wanted` by whole texels, so that the edges of shadows do not crawl.
Vec3 StepByTexels(Vec3 last, Vec3 wanted, Quat aim, float texel) {
    // With texels of 0.5 metres, a way of 0.8 metres sideways is 1.6 texels and becomes 2, a step
    // of 1 metre. Along the light nothing is rounded, since moving that way shifts no edge.
    const Vec3 way = aim.Inverse() * (wanted - last) / texel;
    return last + aim * (Vec3{std::round(way.x), std::round(way.y), way.z} * texel);
}

Mat4 ToMap(const View& view) { return Mat4::Compose(kOne / 2, {}, kOne / 2) * view.ViewProjection(); }

View CasterView(View::Purpose purpose, const View& camera, Vec3 center, Quat aim, float radius, float depth) {
    View view = View::Box(center, aim, radius, depth);
    view.purpose = purpose;
    view.eye = camera.eye;
    view.layers = camera.layers;
    view.detailFalloff = camera.detailFalloff;
    return view;
}

std::size_t CountFixedCasters(const Drawables& drawables) {
    const auto fixed = [](const MeshLook* look) { return look->isStatic && look->castShadows; };
    return drawables.FixedCasters() + std::ranges::count_if(MeshInstances::All(), fixed);
}

} // namespace

Features ShadowMaps::Update(const View& camera, const SceneLight& light, const Drawables& drawables) {
    const Quality& quality = Quality::Get();
    const std::size_t census = CountFixedCasters(drawables);
    // Without fixed casters the far map is forgotten and a renewal under way is given up, even
    // while shadows are off. A `far_.census` of 0 makes the next UpdateFar draw a whole map at
    // once.
    if (census == 0) {
        far_.census = 0;
        farCasters_ = {};
        renewing_ = false;
    }
    if (quality.shadows == Quality::Shadows::Off) return 0;

    // A map must not be bound for reading while it is being drawn into.
    Bind(Unit::NearShadow, 0);
    Bind(Unit::FarShadow, 0);
    // The near map has a width once it has been drawn, and `far_.census` is above 0 once a far map
    // has been completed. Until then even a faint light draws them.
    const bool mapsExist = near_.Width() > 0 && (census == 0 || far_.census > 0);
    // Shadows too faint to see are neither drawn nor read: surfaces then share the variants of the night.
    if (light.shadowStrength < kFaintestShadow && mapsExist) {
        device_.frame.lightDir.w = 0;
        return 0;
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 2);
    if (census > 0) UpdateFar(camera, light.toLight, drawables, census);
    DrawNear(camera, light.toLight, drawables);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Bind(Unit::NearShadow, near_.Texture());
    Bind(Unit::FarShadow, far_.target.Texture());
    const bool soft = quality.shadows == Quality::Shadows::Soft || !device_.software;
    return kShadows | When(soft, kSoftShadows) | When(census > 0, kFarShadows);
}

void ShadowMaps::DrawNear(const View& camera, Vec3 toLight, const Drawables& drawables) {
    const Quality& quality = Quality::Get();
    const int size = Min(kNearSizes[static_cast<int>(quality.shadowResolution)] * (device_.software ? 2 : 3) / 2,
                         device_.largestTexture);
    const float reach = Min(quality.shadowDistance, Environment::Get().shadowReach);
    // With a reach of 100 metres the radius is 60 and the centre 42 ahead of the eye, so the map
    // spans from 18 metres behind the eye to 102 ahead. If the last centre is a whole reach or
    // more away, the map jumps instead of stepping.
    const float radius = reach * 0.6f, texel = 2 * radius / static_cast<float>(size);
    const Quat aim = Aim(toLight);
    const Vec3 wanted = camera.eye + camera.forward * (reach * 0.42f);
    nearCenter_ = Distance(nearCenter_, wanted) < reach ? StepByTexels(nearCenter_, wanted, aim, texel) : wanted;

    // The box reaches far towards the light, where the casters are, and only a little beyond what the camera sees.
    const float depth = kNearDepth / 2 + 3 * radius;
    const Vec3 center = nearCenter_ + toLight * (kNearDepth / 2);
    const View view = CasterView(View::Purpose::NearShadow, camera, center, aim, radius, depth);
    device_.Own([&] { nearCasters_.Gather(view, drawables); });
    Begin(near_, view, size, true);
    device_.UploadInstances(nearCasters_);
    for (const DrawList::Batch& batch : nearCasters_.solid) DrawCaster(batch);

    device_.frame.nearShadow = ToMap(view);
    device_.frame.shadowTexels.x = texel * kNormalOffset;
    device_.frame.shadowTexels.z = 1 / static_cast<float>(size);
}

void ShadowMaps::UpdateFar(const View& camera, Vec3 toLight, const Drawables& drawables, std::size_t census) {
    const Vec3 center = camera.eye + Normalized(Flat(camera.forward)) * kFarLead;
    const float drift = Distance(center, far_.center), turn = AngleBetween(toLight, far_.toLight);
    // With no map yet, the eye more than 270 metres from its centre, or the light turned by more
    // than 3 degrees, a new map is drawn whole in this frame, even in the midst of a renewal.
    if (far_.census == 0 || Distance(camera.eye, far_.center) > kFarLost + kFarLead / 2 || turn > kFarTurnLost) {
        BeginFar(camera, center, toLight, drawables, census);
        ContinueFar(INT_MAX);
    } else if (renewing_) {
        ContinueFar(kFarTrianglesPerFrame);
    } else if (drift > kFarDrift || turn > kFarTurn || census != far_.census) {
        // This only gathers the casters; drawing them begins with a later call's ContinueFar.
        BeginFar(camera, center, toLight, drawables, census);
    }
    device_.frame.farShadow = ToMap(far_.view);
    // 600 metres over 1536 texels is about 0.39 metres a texel, which makes the offset 0.625
    // metres.
    device_.frame.shadowTexels.y = 2 * kFarRadius / kFarSize * kNormalOffset;
}

void ShadowMaps::BeginFar(const View& camera, Vec3 center, Vec3 toLight, const Drawables& drawables,
                          std::size_t census) {
    const Quat aim = Aim(toLight);
    coming_.center = StepByTexels(far_.center, center, aim, 2 * kFarRadius / kFarSize);
    coming_.view = CasterView(View::Purpose::FarShadow, camera, coming_.center, aim, kFarRadius, kFarDepth);
    coming_.toLight = toLight;
    coming_.census = census;
    device_.Own([&] { farCasters_.Gather(coming_.view, drawables); });
    farDrawn_ = 0;
    renewing_ = true;
}

void ShadowMaps::ContinueFar(int triangles) {
    // Only the first portion clears, and later ones add to the depth already there. The instances
    // are uploaded again for each portion, as DrawNear has uploaded its own in between.
    Begin(coming_.target, coming_.view, kFarSize, farDrawn_ == 0);
    device_.UploadInstances(farCasters_);
    while (triangles > 0 && farDrawn_ < farCasters_.solid.size()) {
        const DrawList::Batch& batch = farCasters_.solid[farDrawn_++];
        DrawCaster(batch);
        // A batch costs at least 500, so a frame's 6000 allow at most 12 of them. A large batch is
        // drawn whole even if it overruns what is left.
        triangles -= Max(batch.Triangles(), kFarTrianglesPerCall);
    }
    if (farDrawn_ < farCasters_.solid.size()) return;
    std::swap(far_, coming_);
    renewing_ = false;
}

void ShadowMaps::Begin(Target& target, const View& view, int size, bool clear) {
    target.Begin(Target::Kind::Shadow, size, size);
    device_.BeginView(view, target);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMaps::DrawCaster(const DrawList::Batch& batch) {
    // A cutout needs its texture for the holes in its shadow; one without a texture casts as if
    // solid.
    const TexturePtr cutout = batch.material->blend == Blend::Cutout ? batch.material->GetTexture() : nullptr;
    if (cutout) device_.resources.BindTexture(Unit::Main, cutout);
    device_.programs.Use(Shader::ShadowCaster, When(cutout != nullptr, kCutout));
    device_.DrawBatch(batch);
}

} // namespace ruvo::gl
