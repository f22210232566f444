#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Handles.h"
#include "engine/ui/Fwd.h"
#include "game/world/MiniMap.h"

namespace ruvo {

class SpriteRenderer;

/// The mark on the minimap of the object above it in the tree. One that is far away stays on the map's rim.
class MiniMap_Icons : public Component {
public:
    Ref<SpriteRenderer> icon;
    bool fixRot = false; ///< it turns with the map, and so stays upright
    Ref<ui::Animator> iconAnim;
    Ref<Object> MinimapCam;
    float MinimapSize = 330; ///< the rim's radius, metres
    Vec3 TempV3;
    bool isCop = false;
    /// In the world; it keeps this height however its parent climbs or tilts.
    float height = MiniMap::kIconHeight;

    /// "1" patrols, "2" chases.
    void Cop(std::string_view anim);
    /// Sizes are metres on the map: a car is about 45, a marker 70.
    void Visibility(bool con, float size);
    void SetScale(float size);
    void SetIcon(TexturePtr sprite);
    void SetColor(Color color);

    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
};

} // namespace ruvo
