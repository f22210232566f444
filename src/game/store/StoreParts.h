#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

/// What the store's screens are made of, declared without the headers of the interface.
namespace ruvo::ui {
class Animator;
class Button;
class Image;
class Rect;
class Sprite;
class Text;
using SpritePtr = std::shared_ptr<const Sprite>;
} // namespace ruvo::ui

namespace ruvo {
template <class T>
using RefList = std::vector<Ref<T>>;
} // namespace ruvo
