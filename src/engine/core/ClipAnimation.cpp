/*
 * Turns the joints towards the pose of the wanted clip. `CrossFade` merely sets `wanted_`;
 * `OnAfterFrame` notices the change, restarts the clip's time and blends from the rotations the
 * joints had at that moment.
 */
#include "engine/core/ClipAnimation.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace ruvo {
namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

void ClipAnimation::AddClip(std::string name, Clip clip) { clips_.emplace_back(std::move(name), std::move(clip)); }

std::string_view ClipAnimation::Playing() const {
    return wanted_ < 0 ? std::string_view() : std::string_view(clips_[wanted_].first);
}

int ClipAnimation::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(clips_); ++i) {
        if (clips_[i].first == name) return i;
    }
    return wanted_;
}

void ClipAnimation::OnAfterFrame() {
    if (wanted_ < 0) return;
    if (wanted_ != current_) {
        current_ = wanted_;
        time_ = 0;
        fadingFrom_.clear();
        // Taken from the joints, not from the old clip, so a fade cut short goes on without a
        // jump. A null joint still fills its place, which keeps the indices in step.
        for (const Object* joint : joints) fadingFrom_.push_back(joint ? joint->LocalRotation() : Quat{});
    }
    time_ += Time::Delta();
    const std::vector<Vec3> pose = clips_[current_].second(time_);
    for (int i = 0; i < Count(joints); ++i) {
        if (!joints[i]) continue;
        joints[i]->SetLocalRotation(Lerp(At(fadingFrom_, i), Quat::FromEuler(At(pose, i)), time_ / kFadeSeconds));
    }
}

} // namespace ruvo
