#pragma once

#include "engine/core/Component.h"

namespace ruvo {

/// A component with one instance: `class GP : public Manager<GP>`. A second one removes itself without being created.
template <class T>
class Manager : public Component {
public:
    /// The instance, from the moment it is added and whether or not its object is active; null when there is none.
    static T* ins() { return static_cast<T*>(instance_.Get()); }

protected:
    Manager() {
        redundant_ = instance_ && !instance_->IsDoomed();
        if (!redundant_) instance_ = this;
    }

private:
    static inline Ref<Component> instance_;
};

} // namespace ruvo
