#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// A recipe for objects made while the game runs: a car, a list row, a spark.
struct Template {
    std::string name;
    /// Furnishes a fresh, inactive object.
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    /// The copy is inactive: configure it, then switch it on.
    Object& Make(Object* parent = nullptr) const {
        Object& object = Object::Make(name, parent, false);
        build(object);
        return object;
    }
};

} // namespace ruvo
