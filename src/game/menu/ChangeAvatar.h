#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The avatar panel: a tap previews a picture, and saving it costs coins.
class ChangeAvatar : public Manager<ChangeAvatar> {
public:
    /// `selectObj` marks the previewed avatar, `saveObj` the saved one.
    Ref<Object> avatarPanel, selectObj, saveObj;
    /// One cell for each avatar; the marks move into them.
    ObjectList itemsPos;
    Ref<Animator> selectAnim;
    Ref<ui::Image> profileIcon;
    std::vector<ui::Sprite> avatars;
    Ref<ui::Text> priceTxt;
    int tempAvatar = -1;
    int currentAvatar = 0;

    void Initialize(int curAvatar, const std::string& price);
    void OpenPanel();
    /// Previews an avatar.
    void Do(int id);
    /// Previews and marks the saved avatar.
    void Do();
    void Save();
    /// A paid save like any other.
    void Video() { Save(); }
    void Cancel();
};

} // namespace ruvo
