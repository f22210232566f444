#pragma once

#include "engine/core/Manager.h"
#include "engine/render/Sprite.h"

namespace ruvo {

namespace ui {
class Image;
} // namespace ui

/// A button of the driving screen with an off and an on picture.
class HudToggle {
public:
    Ref<ui::Image> icon;
    SpritePtr sprite[2]; ///< off, on
    bool isOn = false;

    void Do() { Do(!isOn); }
    void Do(bool on);

protected:
    ~HudToggle() = default;
    virtual void Apply(bool on) = 0;
};

} // namespace ruvo
