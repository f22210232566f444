#pragma once

#include <optional>

#include "engine/nav/NavSurface.h"

namespace ruvo {

/// Tells its object which way leads to a destination over the navigation mesh. It moves nothing itself.
class NavAgent final : public Component {
public:
    NavAreaMask areaMask = kAllNavAreas;

    /// Cheap enough for every step: the path is searched a few times a second.
    void SetDestination(Vec3 destination);
    /// The level unit vector to the path's next corner; straight at the destination where there is no mesh, and zero
    /// without a destination.
    Vec3 DesiredVelocity();
    /// There is ground of its areas within a few car lengths.
    bool IsOnNavMesh() const;

private:
    std::optional<Vec3> destination_;
    std::optional<Vec3> corner_; ///< empty while the way is straight
    Vec3 searchedFrom_, searchedFor_;
    double nextSearch_ = 0; ///< game time
};

} // namespace ruvo
