#include "scenes/online/LabelFade.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace ruvo::scenes {
namespace {

// Metres, on the label before its scale: the number above, the name, and the stars below, with a little room.
constexpr Vec2 kLow{-1.2f, -0.45f}, kHigh{1.2f, 0.75f};
constexpr float kFadeRate = 5; ///< of the opacity, per second

} // namespace

LabelFade::Seen LabelFade::OnScreen() const {
    const Camera* camera = Camera::Main();
    const Vec3 low = camera->WorldToViewport(Owner().TransformPoint({kLow.x, kLow.y, 0}));
    const Vec3 high = camera->WorldToViewport(Owner().TransformPoint({kHigh.x, kHigh.y, 0}));
    return {Min(low.x, high.x), Max(low.x, high.x), Min(low.y, high.y), Max(low.y, high.y), (low.z + high.z) / 2};
}

bool LabelFade::Behind(const LabelFade& other) const {
    const Seen mine = OnScreen(), theirs = other.OnScreen();
    if (theirs.depth <= 0 || theirs.depth >= mine.depth) return false;
    return mine.left < theirs.right && theirs.left < mine.right && mine.bottom < theirs.top && theirs.bottom < mine.top;
}

void LabelFade::OnAfterFrame() {
    bool covered = false;
    if (Camera::Main() && OnScreen().depth > 0) {
        for (const LabelFade* other : All()) {
            if (other != this && Behind(*other)) covered = true;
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
