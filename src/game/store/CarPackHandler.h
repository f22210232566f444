#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop's two packs of cars.
class CarPackHandler : public Manager<CarPackHandler> {
public:
    Ref<ui::Text> pack1, pack2;

    void Initialize();
    static void Check(std::string_view id);
    static void Do(std::string_view check, std::string_view id);
};

} // namespace ruvo
