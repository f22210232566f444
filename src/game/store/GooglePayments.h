#pragma once

#include <array>

#include "game/store/StoreParts.h"
#include "platform/ProductList.h"

namespace ruvo {

/// Fills the real-money price labels of the Google Play edition from the store's product list.
class GooglePayments : public Manager<GooglePayments> {
public:
    /// Where each group begins in `prices`. Starter packs and the bundle have two labels each: shop and pop-up.
    enum Label {
        kStarters = 0,
        kBundle = 4,
        kVip = 6,
        kGold = 9,
        kPass = 15,
        kPassReference = 16,
        kStarterReferences = 17,
        kBundleReference = 21,
        kLabelCount = 23
    };

    /// A scene without some of the screens leaves their labels empty.
    std::array<Ref<ui::Text>, kLabelCount> prices;

    /// Writes the labels again once the list has arrived; for whenever something sold out or came back.
    static void Refresh();
    static std::string SpecialBundleName();
    void SetGooglePrice(const std::vector<platform::Product>& products);

    void OnStart() override;

private:
    void Write(int first, int count, const std::string& text);

    std::vector<platform::Product> products_;
};

} // namespace ruvo
