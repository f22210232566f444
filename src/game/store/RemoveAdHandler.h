#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop's tile that switches banners and interstitials off for good.
class RemoveAdHandler : public Manager<RemoveAdHandler> {
public:
    static constexpr std::string_view kProductId = "RemoveAds";

    Ref<ui::Text> cost;

    void Initialize();
    static void Check(std::string_view id);
    static void Do(std::string_view check, bool con);
};

} // namespace ruvo
