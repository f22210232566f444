#pragma once

#include <functional>

#include "engine/core/Manager.h"

namespace ruvo {

namespace platform {
enum class AdKind;
enum class AdEvent;
} // namespace platform

/// Advertising for every screen and edition; it lasts the run. It drives the service of the Iranian editions itself and
/// leaves that of Google Play to `GoogleAdsHandler`.
class AdiveryHandler : public Manager<AdiveryHandler> {
public:
    /// An advertisement is in front.
    bool onAdiveryStuff = false;
    bool onRewardLoaded = false;
    bool lastButtonsStatus = false;
    bool onBannerLoaded = false;
    /// Interstitial opportunities since the last interstitial.
    int counter = 0;
    bool firstTime = true;

    static bool OnAdiveryStuff() { return ins() && ins()->onAdiveryStuff; }
    static void OnAdiveryStuff(bool inFront);

    /// `completion` learns whether the video was watched to its end. Without a loaded video it gets false on Google
    /// Play, and is never called on the other editions.
    void Rewarded_Show(std::function<void(bool)> completion);
    /// A video is loaded. Safe without an instance.
    static bool VideoStatus() { return ins() && ins()->onRewardLoaded; }
    void SetVideoLoaded(bool loaded);
    /// Tells every screen with a video button whether there is a video; without an argument, the last answer again.
    void RewardedAdsButtonHandler(bool con);
    void RewardedAdsButtonHandler() { RewardedAdsButtonHandler(lastButtonsStatus); }

    // These three are safe without an instance. VIP and no-ads players see neither banner nor interstitial.
    static void Banner_Show();
    static void Banner_Hide();
    /// An opportunity: the run's first is skipped, then every second one shows.
    static void Interstitial_Show();

    void OnStart() override;

private:
    void OnAdEvent(platform::AdKind kind, platform::AdEvent event);
    void EndVideo();

    std::function<void(bool)> action_;
    bool earned_ = false;
};

/// Holds the place of an advertising service that no edition uses.
class TapsellHandler : public Component {};

} // namespace ruvo
