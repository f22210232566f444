#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

class Acc_Item;

/// Drops objects onto the terrain.
class SnapToTrain : public Component {
public:
    bool isStart = false; ///< kept for an editor
    ObjectList lists;
    float offsetY = 0.1f;
    LayerMask mask = 0;

    void SetPosition();
};

/// Mounts wheel objects on their places when it starts.
class Ediiiiiiiiiiiiit : public Component {
public:
    bool temp = false; ///< without it nothing happens
    ObjectList pos, prefab;

    void OnStart() override;
};

/// Gives the parent a copy of this object's box collider, once `isStart` is set.
class RemoveColliderHelper : public Component {
public:
    bool isStart = false;

    void OnFrame() override;
};

/// Copies the identity of one list of customisation items to another, once `isStart` is set.
class CopyCustomizeDataHeler : public Component {
public:
    bool isStart = false;
    bool needImage = false;
    std::vector<Ref<Acc_Item>> orginal, New;

    void OnFrame() override;
};

/// Marks for an editor, without behaviour.
class SetObjectPositionHelper : public Component {};
class PhysicsHelper : public Component {};

} // namespace ruvo
