#pragma once

#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Object.h"

namespace ruvo {

using ObjectList = std::vector<Ref<Object>>;

inline void ShowAll(const ObjectList& objects, bool shown) {
    for (Object* object : objects) SetShown(object, shown);
}

/// Switches on the entry at `index` and all others off; an index out of range leaves none on.
inline void ShowOnly(const ObjectList& objects, int index) {
    for (int i = 0; i < Count(objects); ++i) SetShown(objects[i].Get(), i == index);
}

} // namespace ruvo
