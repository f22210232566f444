#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace ruvo {

/// A component that the renderer finds without walking the tree: it stands in a list while it is active and enabled.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& All() { return Service<List>().items; }

    void OnEnable() override {
        auto& items = Service<List>().items;
        slot_ = items.size();
        items.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        auto& items = Service<List>().items;
        items[slot_] = items.back();
        static_cast<Listed*>(items[slot_])->slot_ = slot_;
        items.pop_back();
    }

private:
    struct List {
        std::vector<T*> items;
    };

    std::size_t slot_ = 0;
};

} // namespace ruvo
