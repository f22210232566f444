#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class WorldText;

/// A car's two number plates.
class CarPlate final : public Component {
public:
    Ref<WorldText> front, back;

    void Do(const std::string& text);
};

} // namespace ruvo
