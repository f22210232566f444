#pragma once

#include "engine/ui/Sprite.h"

/// The pictures that only the garage shows. Like those of "Pictures.h" they are square and lazy.
namespace ruvo::art {

ui::Sprite SprayCanPicture();
ui::Sprite CarWindowPicture();
ui::Sprite HeadlightPicture();
ui::Sprite PoliceLightPicture();

} // namespace ruvo::art
