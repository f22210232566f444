#pragma once

#include <memory>

/// The interface's classes by name, for headers that only hold a `Ref` to them.
namespace ruvo {
class Animator;
}

namespace ruvo::ui {

class Button;
class Dropdown;
class Image;
class Rect;
class ScrollList;
class Slider;
class Text;
class TextField;
class Toggle;
struct Picture;
using Sprite = std::shared_ptr<const Picture>;
using ruvo::Animator;

} // namespace ruvo::ui
