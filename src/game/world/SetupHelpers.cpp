/*
 * Adjusts placed objects: a decal once at creation, the LOD and look-at helpers once for each time
 * their flag is set, and the terrain snap at every physics step.
 */
#include "game/world/SetupHelpers.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace ruvo {

void DecalPreProcessor::OnCreate() {
    Owner().SetPosition(Owner().Position() - Owner().Forward() * Random().Float(0.0001f, 0.001f));
}

void LOD_Heslper::OnFrame() {
    // Reads and clears the flag in one go, so setting it again repeats the work.
    if (!std::exchange(isStart, false)) return;
    for (int i = 0; i < Count(lod); ++i) {
        // An index past the end of a shorter list is expected to give null and is skipped.
        for (Object* version : {At(lod_1, i).Get(), At(lod_2, i).Get()}) {
            if (version && lod[i]) version->SetParent(lod[i]);
        }
    }
}

void LookAtHelper::OnFrame() {
    if (!std::exchange(start, false)) return;
    transforms.assign(Owner().Children().begin(), Owner().Children().end());
    for (int i = 0; i < Count(transforms); ++i)
        transforms[i]->LookAt(transforms[(i + 1) % Count(transforms)]->Position());
}

void SnapObjectToTerrain::OnPhysicsStep() {
    constexpr float kAbove = 3, kReach = 10000;
    // Starting 3 above the object also finds ground that it has sunk into. Without a hit it stays
    // where it is.
    if (const auto hit = Physics::Raycast(Owner().Position() + kUp * kAbove, -kUp, kReach, mask, &Owner())) {
        Owner().SetPosition(hit->point);
    }
}

} // namespace ruvo
