#include "scenes/online/LabelFade.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace ruvo::scenes {
namespace {

constexpr float kFadeRate = 5;        ///< of the opacity, per second
constexpr float kLetterWidth = 0.55f; ///< of a line's height, about, for a letter of the label's font

} // namespace

LabelFade::Seen LabelFade::OnScreen() const {
    // The box of what the label shows, in its own metres: a short name takes less room than a long one.
    constexpr float kNone = std::numeric_limits<float>::max();
    Vec2 low{kNone, kNone}, high{-kNone, -kNone};
    const auto take = [&](const Object& part, Vec2 size) {
        const Vec3 at = part.LocalPosition();
        low = {Min(low.x, at.x - size.x / 2), Min(low.y, at.y - size.y / 2)};
        high = {Max(high.x, at.x + size.x / 2), Max(high.y, at.y + size.y / 2)};
    };
    for (const WorldText* line : lines) {
        if (!line || line->text.empty()) continue;
        const float width = line->height * kLetterWidth * static_cast<float>(line->text.size());
        take(line->Owner(), {line->maxWidth > 0 ? Min(width, line->maxWidth) : width, line->height});
    }
    for (const SpriteRenderer* sprite : sprites) {
        if (sprite) take(sprite->Owner(), sprite->size);
    }
    if (low.x > high.x) return {0, 0, 0, 0, 0};
    const Camera* camera = Camera::Main();
    const Vec3 lowSeen = camera->WorldToViewport(Owner().TransformPoint({low.x, low.y, 0}));
    const Vec3 highSeen = camera->WorldToViewport(Owner().TransformPoint({high.x, high.y, 0}));
    return {Min(lowSeen.x, highSeen.x), Max(lowSeen.x, highSeen.x), Min(lowSeen.y, highSeen.y),
            Max(lowSeen.y, highSeen.y), (lowSeen.z + highSeen.z) / 2};
}

bool LabelFade::Behind(const Seen& mine, const LabelFade& other) {
    const Seen theirs = other.OnScreen();
    if (theirs.depth <= 0 || theirs.depth >= mine.depth) return false;
    return mine.left < theirs.right && theirs.left < mine.right && mine.bottom < theirs.top && theirs.bottom < mine.top;
}

void LabelFade::OnAfterFrame() {
    bool covered = false;
    if (const Seen mine = Camera::Main() ? OnScreen() : Seen{}; mine.depth > 0) {
        for (const LabelFade* other : All()) {
            if (other != this && Behind(mine, *other)) {
                covered = true;
                break;
            }
        }
    }
    opacity_ = MoveTowards(opacity_, covered ? kFaded : 1, kFadeRate * Time::RealDelta());
    Apply();
}

void LabelFade::Apply() {
    std::vector<Color*> colors;
    for (WorldText* line : lines) colors.push_back(line ? &line->color : nullptr);
    for (SpriteRenderer* sprite : sprites) colors.push_back(sprite ? &sprite->color : nullptr);
    given_.resize(colors.size());
    written_.resize(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) {
        if (!colors[i]) continue;
        // The label's rules may have set a colour since, such as a star that lights.
        if (*colors[i] != written_[i]) given_[i] = *colors[i];
        written_[i] = *colors[i] = given_[i].WithAlpha(given_[i].a * opacity_);
    }
}

} // namespace ruvo::scenes
