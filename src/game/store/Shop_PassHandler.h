#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// Sells the season pass.
class Shop_PassHandler : public Manager<Shop_PassHandler> {
public:
    static constexpr const char* kProductId = "SeasonPass";
    /// The price label of a pass that is owned.
    static constexpr const char* kActivatedText = "<color=#A700FF> ACTIVATED";

    static void Purchase();
    static void Do(std::string_view check);
};

} // namespace ruvo
