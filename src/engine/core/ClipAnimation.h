#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ruvo {

/// Moves the joints of a figure by named, looping clips, and fades from one clip into the next.
class ClipAnimation final : public Component {
public:
    /// The Euler angles of each joint, so many seconds into the clip.
    using Clip = std::function<std::vector<Vec3>(float seconds)>;

    std::vector<Ref<Object>> joints;

    void AddClip(std::string name, Clip clip);
    /// Does nothing for the clip that is playing or an unknown one. Of several calls in a frame the last counts.
    void CrossFade(std::string_view name) { wanted_ = IndexOf(name); }
    /// Empty before the first clip.
    std::string_view Playing() const;

    void OnAfterFrame() override;

private:
    /// That of the wanted clip for an unknown name.
    int IndexOf(std::string_view name) const;

    std::vector<std::pair<std::string, Clip>> clips_;
    int wanted_ = -1, current_ = -1;
    float time_ = 0;
    std::vector<Quat> fadingFrom_;
};

} // namespace ruvo
