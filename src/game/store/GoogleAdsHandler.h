#pragma once

#include "game/store/AdiveryHandler.h"

namespace ruvo {

/// The advertising service of the Google Play edition, behind `AdiveryHandler`. It drops requests until it is
/// connected.
class GoogleAdsHandler : public Manager<GoogleAdsHandler> {
public:
    bool connected = false;
    bool bannerLoaded = false;
    /// The banner should be visible.
    bool showBannerAd = false;

    void InitializeSDK();

    void RequestBanner();
    /// Not remembered when the banner has not loaded yet.
    void ShowBanner();
    void HideBanner();

    /// `show`: as soon as it has loaded.
    void LoadInterstitialAd(bool show);
    void ShowInterstitialAd();

    void LoadRewardedAd();
    /// Calls `action` exactly once.
    void ShowRewardedAd(std::function<void(bool)> action);

private:
    void OnAdEvent(platform::AdKind kind, platform::AdEvent event);
    void OnBannerEvent(platform::AdEvent event);
    void OnInterstitialEvent(platform::AdEvent event);
    void OnRewardedEvent(platform::AdEvent event);

    std::function<void(bool)> action_;
    bool showInterstitialWhenLoaded_ = false;
};

} // namespace ruvo
