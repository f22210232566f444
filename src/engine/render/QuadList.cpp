/*
 * Turns the flat things of a scene into one list of quads for a view, with colours premultiplied
 * by their alpha. Gather starts the list afresh, remembers the view and the light for the other
 * methods, and calls them in drawing order: marks on the ground, then sorted sprites and texts,
 * then particles, beams and glares. Four corners make a quad, and consecutive quads with one
 * texture form a run. A run's start is counted from the corners, so whoever adds four corners must
 * also raise the count of the last run.
 */
#include "engine/render/QuadList.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/render/GroundMarks.h"
#include "engine/render/Specks.h"
#include "engine/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Metres
constexpr float kMarkDistance = 120;
constexpr float kParticleDistance = 200;
constexpr float kMirroredGlareDistance = 170;
// Lifts blob shadows and the streaks of lamps off the road, so that they do not fight with its
// surface for depth.
constexpr float kBlobLift = 0.03f;

/// Glare never shrinks below this angle, in radians, so that distant lamps still twinkle.
constexpr float kSmallestGlare = 0.016f;

// Covering hides what is behind it by its alpha, while Adding leaves alpha at 0 and so only adds
// light. Both fit the same premultiplied blending, and can therefore share a run. Red 1 with alpha
// 0.5 at opacity 0.5 is stored by Covering as red 0.25, alpha 0.25.
Color Covering(Color color, float opacity = 1) { return color.Scaled(color.a * opacity).WithAlpha(color.a * opacity); }
Color Adding(Color color, float strength = 1) { return color.Scaled(color.a * strength).WithAlpha(0); }

// Sprites and texts in a common form, so that they can be sorted together before any quad is made.
struct FlatPicture {
    int order;
    float depth;
    const Object* object;
    TexturePtr texture;
    Vec2 size;
    Color color;
    bool billboard;
};

} // namespace

void QuadList::Gather(const View& view, const SceneLight& light, float wetness) {
    view_ = &view;
    light_ = &light;
    corners.clear();
    runs.assign(1, {});
    // An orthographic view gets sprites and texts only, and a view for another purpose than a
    // picture gets nothing on the ground.
    if (view.purpose == View::Purpose::Picture && !view.orthographic) {
        AddSkidMarks();
        AddBlobShadows();
        if (wetness > 0) AddGlares(true, wetness);
    }
    // Opens a second run even though the texture is null again, so that what lies on the ground
    // stays apart from what comes after, also when it is empty.
    runs.push_back({nullptr, Count(corners) / 4, 0});
    AddSprites();
    if (view.orthographic) return;
    // Sprites may have left another texture in use; specks belong in a run without one.
    Use(nullptr);
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (view.Shows(system->Owner())) AddParticles(*system);
    }
    AddBeams();
    AddGlares(false, 1);
}

void QuadList::Use(const TexturePtr& texture) {
    // Only the last run is compared. A texture that comes back after another opens a new run,
    // which preserves the drawing order.
    if (runs.back().texture != texture) runs.push_back({texture, Count(corners) / 4, 0});
}

// `across` and `upward` reach from the centre to the edges, so they are half the width and half
// the height. The corners go bottom left, top left, top right, bottom right.
void QuadList::AddQuad(Vec3 center, Vec3 across, Vec3 upward, Color premultiplied, Vec2 topLeft, Vec2 bottomRight) {
    const Rgba color = premultiplied;
    corners.insert(corners.end(), {{center - across - upward, {topLeft.x, bottomRight.y}, color},
                                   {center - across + upward, topLeft, color},
                                   {center + across + upward, {bottomRight.x, topLeft.y}, color},
                                   {center + across - upward, bottomRight, color}});
    ++runs.back().quadCount;
}

// All kinds of speck are cut from one picture by their coordinates, so changing from smoke to glow
// needs no new run.
void QuadList::AddSpeck(Speck speck, Vec3 center, Vec3 across, Vec3 upward, Color premultiplied) {
    AddQuad(center, across, upward, premultiplied, SpeckUv(speck, {0, 0}), SpeckUv(speck, {1, 1}));
}

void QuadList::AddSkidMarks() {
    constexpr Color kRubber{0.03f, 0.03f, 0.035f, 0.62f};
    const Vec2 left = SpeckUv(Speck::Tread, {0, 0.5f}), right = SpeckUv(Speck::Tread, {1, 0.5f});
    for (const SkidMarks* layer : SkidMarks::All()) {
        for (const SkidMarks::Mark& mark : layer->Marks()) {
            const SkidMarks::Mark* last = layer->Find(mark.previous);
            // A mark is drawn as the strip from its predecessor, so one whose predecessor is not
            // found draws nothing. Distance and sight are judged at the newer end.
            if (!last || Distance(mark.position, view_->eye) > kMarkDistance || !view_->Sees(mark.position, 3))
                continue;
            // The first mark of a trail has no predecessor. The strip that leaves it starts at
            // opacity 0, so that the trail fades in, and borrows the side of the next mark.
            const bool begins = last->previous < 0;
            const Vec3 lastSide = begins ? mark.side : last->side;
            const Rgba from = Covering(kRubber, begins ? 0 : last->intensity), to = Covering(kRubber, mark.intensity);
            corners.insert(corners.end(), {{last->position - lastSide, left, from},
                                           {mark.position - mark.side, left, to},
                                           {mark.position + mark.side, right, to},
                                           {last->position + lastSide, right, from}});
            ++runs.back().quadCount;
        }
    }
}

void QuadList::AddBlobShadows() {
    for (const BlobShadow* blob : BlobShadow::All()) {
        const Object& object = blob->Owner();
        if (Distance(object.Position(), view_->eye) > kMarkDistance || !view_->Sees(object.Position(), blob->size.y)) {
            continue;
        }
        const std::optional<BlobShadow::Patch> patch = blob->OnGround();
        if (!patch) continue;
        // Both directions lie in the plane of the ground, so the blob follows a slope yet turns
        // with its object. The factors below are for half sizes: a blob of 2 by 4 metres gets a
        // quad of 2.24 by 4.32.
        const Vec3 across = Normalized(Cross(patch->normal, object.Forward())), along = Cross(across, patch->normal);
        AddSpeck(Speck::Blob, patch->center + patch->normal * kBlobLift, across * (blob->size.x * 0.56f),
                 along * (blob->size.y * 0.54f), Covering(kBlack, patch->strength));
    }
}

void QuadList::AddSprites() {
    std::vector<FlatPicture> pictures;
    const auto inView = [this](const Object& object, float drawDistance, float radius) {
        // A draw distance of 0 falls back to the far clip, and an orthographic view ignores
        // distance altogether. The larger scale widens the radius, so that a stretched picture is
        // not dropped too early.
        const float distance = Distance(object.Position(), view_->eye);
        const Vec3 scale = object.Scale();
        return view_->Shows(object) &&
               (view_->orthographic || distance < (drawDistance > 0 ? drawDistance : view_->farClip)) &&
               view_->Sees(object.Position(), radius * Max(std::abs(scale.x), std::abs(scale.y)));
    };
    const auto add = [&](const auto& it, const TexturePtr& texture, Vec2 size) {
        const float depth = Dot(it.Owner().Position() - view_->eye, view_->forward);
        pictures.push_back({it.order, depth, &it.Owner(), texture ? texture : plain_, size, it.color, it.billboard});
    };
    for (const SpriteRenderer* sprite : SpriteRenderer::All()) {
        if (inView(sprite->Owner(), sprite->drawDistance, Length(sprite->size) / 2))
            add(*sprite, sprite->sprite, sprite->size);
    }
    for (const WorldText* text : WorldText::All()) {
        // A generous guess of one height per character, which lets a text out of view be skipped
        // before its picture is asked for.
        const float longest = text->height * static_cast<float>(text->text.size());
        if (text->text.empty() || !inView(text->Owner(), text->drawDistance, longest)) continue;
        const TexturePtr& picture = text->Picture();
        // The width follows the proportions of the picture: 200 by 50 pixels at a height of 0.5
        // make 2 metres. A `maxWidth` of 1.5 then squeezes it to that without lowering it.
        const float width = text->height * static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        add(*text, picture, {text->maxWidth > 0 ? Min(width, text->maxWidth) : width, text->height});
    }
    // Lower orders come first, and within an order the farthest, so that nearer ones blend over
    // them. Being stable, the sort keeps equals in list order, and they do not swap from frame to
    // frame.
    std::stable_sort(pictures.begin(), pictures.end(), [](const FlatPicture& a, const FlatPicture& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const FlatPicture& picture : pictures) {
        const Object& object = *picture.object;
        const Vec2 half = picture.size * Vec2{object.Scale().x, object.Scale().y} / 2;
        Use(picture.texture);
        AddQuad(object.Position(), (picture.billboard ? view_->right : object.Right()) * half.x,
                (picture.billboard ? view_->up : object.Up()) * half.y,
                Covering(picture.color, light_->Visibility(picture.depth)), {0, 0}, {1, 1});
    }
}

void QuadList::AddParticles(const ParticleSystem& system) {
    const Object& object = system.Owner();
    // Additive particles give light themselves, so the light of the scene does not tint them.
    const Color start = system.additive ? system.startColor : system.startColor * light_->Diffused();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vec3 position = system.worldSpace ? particle.position : object.TransformPoint(particle.position);
        const float life = particle.age / particle.lifetime;
        // Size 2 with growth 3 is 4 metres across at half its life, hence a radius of 2.
        const float radius = particle.size * Lerp(1, system.growth, life) / 2;
        const float depth = Dot(position - view_->eye, view_->forward);
        // One that would fill the picture fades out instead, which also spares the rasteriser.
        const float strength = SmoothStep(1.6f, 3.6f, depth / Max(radius, 0.25f)) * light_->Visibility(depth);
        // With a radius of 1 the strength is 0 up to a depth of 1.6 and full from 3.6. A particle
        // behind the eye has a negative depth and drops out here as well.
        if (strength <= 0 || depth > kParticleDistance || !view_->Sees(position, radius + 1)) continue;

        Color color = start * Lerp(kWhite, system.endTint, life);
        if (system.speck == Speck::Smoke) color.a *= SmoothStep(-0.03f, 0.12f, life);
        const Color premultiplied = system.additive ? Adding(color, strength) : Covering(color, strength);
        if (system.stretch > 0) {
            const Vec3 velocity = system.worldSpace ? particle.velocity : object.TransformDirection(particle.velocity);
            // `across` is at right angles to both the motion and the sight, so the streak shows
            // its broad side to the eye. Cross(sight, across) is then the motion as seen from the
            // eye, and points the same way as the trail that is added to it. At 10 metres per
            // second, a stretch of 0.1 lengthens the quad by 1 metre.
            const Vec3 sight = Normalized(position - view_->eye), across = Normalized(Cross(velocity, sight));
            const Vec3 trail = velocity * (system.stretch * system.speedFactor / 2);
            AddSpeck(system.speck, position, across * radius, Cross(sight, across) * radius + trail, premultiplied);
        } else {
            // `variety` stays the same for life, so the angle does not jump between frames. It
            // sets the first angle and a slow spin: 0.75 starts at three quarters of a turn and
            // gains half a radian by death, while values below 0.5 spin the other way.
            const float turn = particle.variety * 2 * kPi + (particle.variety - 0.5f) * life * 2;
            const float cos = std::cos(turn) * radius, sin = std::sin(turn) * radius;
            AddSpeck(system.speck, position, view_->right * cos + view_->up * sin, view_->up * cos - view_->right * sin,
                     premultiplied);
        }
    }
}

void QuadList::AddBeams() {
    // Beams need darkness and murky air: with `night` at 0 none is drawn, and clear air takes more
    // than half of their strength.
    const float murk = light_->air.night * Lerp(0.5f, 0.22f, light_->air.clearness);
    for (const Light* light : light_->local) {
        if (light->type != Light::Type::Spot || light->beam * murk <= 0) continue;
        const Object& object = light->Owner();
        const float length = Min(light->range * 0.4f, 14.0f);
        // `along` is half the beam, and the centre lies that far ahead, so the beam begins at the
        // lamp. A range of 20 gives 8 metres; from 35 on it stays at 14.
        const Vec3 along = Normalized(object.Forward() + kUp * 0.08f) * (length / 2);
        const Vec3 across = Normalized(Cross(along, object.Position() - view_->eye));
        AddSpeck(Speck::Beam, object.Position() + along, across * (length * 0.36f), along,
                 Adding(light->color, light->beam * murk));
    }
}

// Walks the lamps and flares once for both looks, the glare itself and its streak on a wet road.
// `strength` counts for the road only. Lamps are not culled here, as both methods it calls do that
// themselves.
void QuadList::AddGlares(bool onRoad, float strength) {
    const auto add = [&](Vec3 position, float height, float size, Color color) {
        if (onRoad) {
            AddGlareOnRoad(position, height, size, color.WithAlpha(color.a * strength));
        } else {
            AddGlare(position, size, color);
        }
    };
    for (const LampField* field : LampField::All()) {
        for (const LampField::Lamp& lamp : field->lamps) {
            if (lamp.halo > 0)
                add(lamp.position, lamp.height, lamp.halo, lamp.color.WithAlpha(Min(lamp.intensity, 1.0f)));
        }
    }
    for (const LensFlare* flare : LensFlare::All()) {
        Object& object = flare->Owner();
        const Vec3 position = object.Position();
        const float facing = Dot(object.Forward(), Normalized(view_->eye - position));
        // A directional flare fades as it turns away: it is full while `facing` is at least 0.6
        // and gone once it points slightly away from the eye.
        const float shown = Clamp01(flare->brightness) * (flare->directional ? SmoothStep(-0.05f, 0.6f, facing) : 1);
        if (shown <= 0 || !view_->Shows(object)) continue;
        // A car's origin is on the road, and so is the city's.
        const float height = position.y - object.Root().Position().y;
        // Alpha stops at 1, so brightness beyond that goes into the size: 4 doubles it.
        add(position, height, flare->size * std::sqrt(Max(flare->brightness, 1.0f)), flare->color.WithAlpha(shown));
    }
}

void QuadList::AddGlare(Vec3 position, float size, Color color) {
    const Vec3 toEye = view_->eye - position;
    if (LengthSquared(toEye) > view_->farClip * view_->farClip || !view_->Sees(position, size)) return;
    const float distance = Length(toEye);
    // The smallest angle enlarges far lamps, but to no more than three times their size. A size of
    // 0.5 needs 0.8 metres at 50 metres away, and at 100 it stops at 1.5 instead of 1.6.
    const float radius = Max(size, Min(distance * kSmallestGlare, size * 3)) / 2;
    // It floats in front of the lamp, so that the lamp's own housing does not cut it.
    const Vec3 center = position + Normalized(toEye) * Min(radius * 0.9f, distance / 2);
    // Fades out over the last 30% before the far clip, so that no glare vanishes at once when it
    // is passed. Haze is judged at half the distance.
    const float strength =
        SmoothStep(view_->farClip, view_->farClip * 0.7f, distance) * light_->Visibility(distance / 2);
    AddSpeck(Speck::Flare, center, view_->right * radius, view_->up * radius, Adding(color, strength));
    // Close lamps get a white core. For a size of 0.5 it starts from nothing at 20 metres and is
    // full at 10, so it does not pop in.
    if (distance < 40 * size) {
        AddSpeck(Speck::Glow, center, view_->right * (radius * 0.2f), view_->up * (radius * 0.2f),
                 Adding(kWhite, color.a * 0.6f * SmoothStep(40, 20, distance / size)));
    }
}

void QuadList::AddGlareOnRoad(Vec3 position, float height, float size, Color color) {
    const Vec3 foot = position - kUp * height, away = Flat(foot - view_->eye);
    const float eyeHeight = view_->eye.y - foot.y, distance = Length(away);
    // The streak needs an eye and a lamp clearly above the road, and a foot at least 1 metre
    // ahead.
    if (distance > kMirroredGlareDistance || eyeHeight < 0.3f || height < 0.1f || Dot(away, view_->forward) < 1) return;
    // A rough, wet road draws the mirror image out into a streak towards the eye.
    const float mirrorPoint = eyeHeight / (eyeHeight + height);
    // These are fractions of the way from below the eye, 0, to the foot of the lamp, 1. An eye at
    // 1.5 metres and a lamp at 4.5 give a mirror point of 0.25, so the streak runs from about 0.14
    // to 0.55. It never passes the foot.
    const float nearEnd = mirrorPoint * 0.55f, farEnd = Min(mirrorPoint * 2.2f, 1.0f);
    // The second term keeps far streaks from getting too thin; for a size of 1 it takes over
    // beyond 37.5 metres. `corner` scales the side by `along`, so the streak narrows towards the
    // eye.
    const Vec3 side = Normalized(Cross(kUp, away)) * Max(size * 0.3f, distance * 0.008f);
    const Rgba light = Adding(color, 0.6f * SmoothStep(kMirroredGlareDistance, 30, distance));
    const auto corner = [&](float along, float sideways, Vec2 uv) {
        return Corner{foot + away * (along - 1) + side * (sideways * along) + kUp * kBlobLift, SpeckUv(Speck::Glow, uv),
                      light};
    };
    const auto piece = [&](float from, float to, float fromV, float toV) {
        corners.insert(corners.end(), {corner(from, -1, {0, fromV}), corner(to, -1, {0, toV}), corner(to, 1, {1, toV}),
                                       corner(from, 1, {1, fromV})});
        ++runs.back().quadCount;
    };
    // Two quads, because the mirror point is not halfway between the ends: this way the middle of
    // the picture falls exactly on it.
    piece(nearEnd, mirrorPoint, 1, 0.5f);
    piece(mirrorPoint, farEnd, 0.5f, 0);
}

} // namespace ruvo
