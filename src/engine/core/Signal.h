#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace ruvo {

/// An event with any number of listeners, called in the order added. A listener may add others or clear the list.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { entries_.push_back({std::move(listener), nullptr, false}); }
    /// A listener that ends with `owner`, an object or component.
    void Add(const Tracked* owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.Ended(); });
        entries_.push_back({std::move(listener), owner, true});
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!entry.Ended()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        Ref<const Tracked> owner;
        bool owned;

        bool Ended() const { return owned && !owner; }
    };

    std::vector<Entry> entries_;
};

} // namespace ruvo
