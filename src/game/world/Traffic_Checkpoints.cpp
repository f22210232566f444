/*
 * Turns indices on a closed loop of lane points into positions and neighbours, and points back
 * into indices through a lookup table built on demand.
 */
#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {

Vec3 Traffic_Checkpoints::GetCheckpoints(int index, bool reverse) const {
    const Object* point = At(cps, index);
    return point ? point->Position() + point->Right() * (reverse ? -kLaneOffset : kLaneOffset) : Vec3{};
}

int Traffic_Checkpoints::GetIndexByTransform(const Object* point) const {
    // A spawner's pass asks for a hundred points among thousands.
    if (indexed_ != Count(cps)) {
        indices_.clear();
        // A point listed twice keeps its lower index, since emplace leaves an existing entry
        // alone.
        for (int i = 0; i < Count(cps); ++i) indices_.emplace(cps[i].Get(), i);
        indexed_ = Count(cps);
    }
    const auto found = point ? indices_.find(point) : indices_.end();
    return found == indices_.end() ? 0 : found->second;
}

int Traffic_Checkpoints::Following(int index, bool reverse) const {
    // Adding the count keeps a reverse step from going negative: with 5 points, index 0 gives (0 +
    // 5 - 1) % 5 = 4.
    return cps.empty() ? 0 : (index + Count(cps) + (reverse ? -1 : 1)) % Count(cps);
}

} // namespace ruvo
