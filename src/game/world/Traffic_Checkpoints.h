#pragma once

#include <unordered_map>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

namespace ruvo {

/// The closed loop of lane points. Traffic drives to the right of it, or to the left when it goes in reverse.
class Traffic_Checkpoints final : public Manager<Traffic_Checkpoints> {
public:
    static constexpr float kLaneOffset = 5; ///< metres

    ObjectList cps;

    /// The origin for a point that does not exist.
    Vec3 GetCheckpoints(int index, bool reverse) const;
    /// The lane position that a car has passed on its way to `index`.
    Vec3 GetLastCheckpoints(int index, bool reverse) const {
        return GetCheckpoints(Following(index, !reverse), reverse);
    }
    int GetCheckpointsLenght() const { return Count(cps); }
    /// 0 when it is not a lane point.
    int GetIndexByTransform(const Object* point) const;
    int Following(int index, bool reverse) const;

private:
    /// Each point's first index, made again when points have been added.
    mutable std::unordered_map<const Object*, int> indices_;
    mutable int indexed_ = 0;
};

} // namespace ruvo
