#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class Camera;

/// Marks its object with a copy of an interface image on the panel of the `MiniMap_Object_Controller`.
class MiniMap_Object : public Component {
public:
    Ref<ui::Image> img;

    void OnStart() override;
    void OnDestroy() override;
};

struct MiniMap_Object_Helper {
    Ref<ui::Image> icon;
    Ref<Object> owner;
};

/// A map made of interface images: it sits on a panel, and puts each image where the map camera sees its object.
class MiniMap_Object_Controller : public Manager<MiniMap_Object_Controller> {
public:
    Ref<Object> player;
    Ref<Camera> mapCamera;

    /// They last for the run, with or without a controller.
    static std::vector<MiniMap_Object_Helper>& objects();
    static void Register(Object& go, const ui::Image& img);
    static void Remove(const Object& go);

    void Initialize(Object* p) { player = p; }
    void OnFrame() override;
};

} // namespace ruvo
