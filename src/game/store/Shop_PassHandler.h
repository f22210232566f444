#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// Sells the season pass.
class Shop_PassHandler : public Manager<Shop_PassHandler> {
public:
    static void Purchase();
    static void Do(std::string_view check);
};

} // namespace ruvo
