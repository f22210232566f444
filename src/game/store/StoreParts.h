#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

/// What the store's screens are made of, declared without the headers of the interface.
namespace ruvo::ui {
using SpritePtr = Sprite;
} // namespace ruvo::ui

namespace ruvo {
template <class T>
using RefList = std::vector<Ref<T>>;
} // namespace ruvo
