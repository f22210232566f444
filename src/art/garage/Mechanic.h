#pragma once

#include <vector>

#include "engine/render/Mesh.h"

/// The garage's mechanic: a figure of rigid limbs that stands on its origin and faces +z.
namespace ruvo::art::garage {

struct Limb {
    const char* name;
    int parent; ///< an earlier limb; -1 for the figure itself
    Vec3 joint; ///< from the parent's joint
    MeshSource mesh;
};

const std::vector<Limb>& MechanicLimbs();

// The Euler angles of each limb, so many seconds into a clip.
std::vector<Vec3> IdlePose(float seconds);
std::vector<Vec3> WalkPose(float seconds);
std::vector<Vec3> WorkPose(float seconds);

/// Metres a second at which `WalkPose` does not slide.
inline constexpr float kWalkingSpeed = 1.25f;

} // namespace ruvo::art::garage
