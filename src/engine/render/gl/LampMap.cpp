/*
 * Gathers the lamps near the camera as quads and draws them into a map seen from above, again only
 * when they differ from those last drawn. `Update` must run before the camera's own `BeginView`:
 * `Draw` begins a view of its own, and `lampArea` is sent only by the next one.
 */
#include "engine/render/gl/LampMap.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace ruvo::gl {
namespace {

constexpr int kSize = 512;
// Metres
constexpr float kRadius = 260;
constexpr float kLead = 150;
constexpr float kDrift = 30;
/// The heights that alpha can tell, which `lighting.glsl` knows too.
constexpr float kHeightRange = 128;

// The texture coordinates need no comparing, as they follow from a corner's place among its four.
bool SameCorner(const QuadList::Corner& a, const QuadList::Corner& b) {
    return a.position == b.position && a.color == b.color;
}

} // namespace

Features LampMap::Update(const View& camera, bool night) {
    // With the centre 150 metres ahead, the map reaches 410 metres forward and 110 back.
    const Vec3 wanted = camera.eye + Normalized(Flat(camera.forward)) * kLead;
    // Corners are stored relative to the centre, so moving it changes them all and forces a
    // redraw. It therefore stays until it is more than 30 metres off.
    if (Distance(wanted, center_) > kDrift) center_ = wanted;
    const float lowest = center_.y - kHeightRange / 2;

    bool anyInView = false;
    pools_.clear();
    for (const LampField* field : LampField::All()) {
        for (const LampField::Lamp& lamp : field->lamps) {
            const Vec3 offset = lamp.position - center_;
            if (lamp.reach <= 0 || Max(std::abs(offset.x), std::abs(offset.z)) > kRadius) continue;
            anyInView = anyInView || camera.Sees(lamp.position, lamp.reach);
            const Rgba light = lamp.color.Scaled(0.72f * std::sqrt(lamp.intensity))
                                   .WithAlpha((lamp.position.y - lowest) / kHeightRange);
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
                const Vec2 place = Vec2{offset.x, offset.z} + corner * lamp.reach;
                pools_.push_back({{place.x, place.y, 0}, corner, light});
            }
        }
    }
    if (!anyInView && !night) return 0;
    if (target_.Width() == 0 || !std::ranges::equal(pools_, drawn_, SameCorner)) Draw();
    device_.frame.lampArea = {center_.x - kRadius, center_.z - kRadius, 1 / (2 * kRadius), lowest};
    Bind(Unit::Lamps, target_.Texture());
    return kLamps;
}

void LampMap::Draw() {
    drawn_ = pools_;
    // Unbinds the map, which must not be readable while it is drawn into.
    Bind(Unit::Lamps, 0);
    target_.Begin(Target::Kind::Color, kSize, kSize);
    device_.BeginView(View::Box({}, {}, kRadius, 1), target_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colours add up without passing 1: 0.5 over 0.5 gives 0.75. Alpha takes the larger value, so
    // where pools overlap the higher lamp's height stays.
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    device_.programs.Use(Shader::Quad, kLampPool);
    device_.UploadQuads(pools_);
    device_.DrawQuads(0, Count(pools_) / 4);
    // Put back because other passes set their blend factors but count on plain addition.
    glBlendEquation(GL_FUNC_ADD);
}

} // namespace ruvo::gl
