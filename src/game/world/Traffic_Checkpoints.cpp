#include "game/world/Traffic_Checkpoints.h"

namespace ruvo {

Vec3 Traffic_Checkpoints::GetCheckpoints(int index, bool reverse) const {
    const Object* point = At(cps, index);
    return point ? point->Position() + point->Right() * (reverse ? -kLaneOffset : kLaneOffset) : Vec3{};
}

int Traffic_Checkpoints::GetIndexByTransform(const Object* point) const {
    for (int i = 0; i < Count(cps); ++i) {
        if (cps[i].Get() == point) return i;
    }
    return 0;
}

int Traffic_Checkpoints::Following(int index, bool reverse) const {
    return cps.empty() ? 0 : (index + Count(cps) + (reverse ? -1 : 1)) % Count(cps);
}

} // namespace ruvo
