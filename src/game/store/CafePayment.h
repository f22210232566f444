#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

enum class PaymentsType { cafe, myket, googleplay };

/// How a store order ended.
struct PurchaseResultData {
    std::string market;
    std::string status;
    bool isSuccsess = false;
    std::string productId;
    std::string purchaseToken;
};

/// The store edition of this build, and the one way in which a real-money product is granted, counted and reported.
class CafePayment : public Manager<CafePayment> {
public:
    /// An outside full-screen flow is in front, so going to the background drops no search or connection.
    bool onCafeStuff = false;
    int bundleVersionCode = 1;
    PaymentsType type = PaymentsType::googleplay;
    std::string lastProductId;

    // Without an instance the edition is Google Play.
    static bool IsGooglePlay() { return Edition() == PaymentsType::googleplay; }
    static bool IsCafebazaar() { return Edition() == PaymentsType::cafe; }
    static bool IsMyket() { return Edition() == PaymentsType::myket; }
    static bool IsIran() { return !IsGooglePlay(); }
    static std::string GetMarketName();
    static std::string BundleVersionCode();
    /// A tile's product id as this edition's store spells it.
    static std::string EditionId(std::string_view productId);

    /// Grants the product at once.
    void Purchase(std::string_view productId);
    /// Grants, counts and reports a product. An id outside the edition's catalogue is reported as a failure.
    void ConsumeSuccess(PurchaseResultData data, std::string_view productId);
    /// Sends "PurchaseData" and then, if asked, the player document.
    void DataHandler(const PurchaseResultData& data, bool needSaveData);

private:
    static PaymentsType Edition() { return ins() ? ins()->type : PaymentsType::googleplay; }

    int orders_ = 0;
};

} // namespace ruvo
