#pragma once

#include "engine/core/ObjectList.h"

/// Small components that tidy up what a scene has placed.
namespace ruvo {

/// On a flat picture whose +z points into a surface: backs it off by a random hair, so that decals that overlap do not
/// flicker.
class DecalPreProcessor final : public Component {
public:
    void OnCreate() override;
};

/// Once `isStart` is set, hangs each pair of simpler versions under the object that they stand in for.
class LOD_Heslper final : public Component {
public:
    bool isStart = false;
    ObjectList lod, lod_1, lod_2;

    void OnFrame() override;
};

/// Once `start` is set, turns each child of its object to face the next, and the last to face the first.
class LookAtHelper final : public Component {
public:
    bool start = false;
    ObjectList transforms;
    LayerMask mask = 0;

    void OnFrame() override;
};

/// Keeps its object on the ground below it.
class SnapObjectToTerrain final : public Component {
public:
    LayerMask mask = 0;

    void OnPhysicsStep() override;
};

} // namespace ruvo
