#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

// What the store's screens are declared with.
namespace ruvo {

template <class T>
using RefList = std::vector<Ref<T>>;

} // namespace ruvo
