#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/GP_Type.h"

namespace ruvo {

class MiniMap_Icons;

/// A trigger that tells the rule of its mission type when the player passes, and keeps every racer's progress.
class Checkpoint : public Component {
public:
    /// Sizes of the minimap icon.
    static constexpr float kNext = 0.9f, kAfterNext = 0.6f;

    int id = 0;
    GP_Type type = GP_Type::race;
    Ref<Object> mesh;
    Ref<MiniMap_Icons> minimapIcon;

    /// The trigger stays live either way.
    void ObjectsVisibility(bool shown, float size);
    /// The same, for the checkpoint on an object that may be absent.
    static void Show(const Object* checkpoint, bool shown, float size = kNext);
    void SetId(int newId) { id = newId; }

    void OnTriggerEnter(Collider& other) override;

private:
    void TellRule();
};

} // namespace ruvo
