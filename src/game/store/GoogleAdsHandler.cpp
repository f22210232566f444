/*
 * Carries out banner, interstitial and rewarded requests through the advertising network.
 * `InitializeSDK` has to come first: its connection callback raises `connected` and loads one
 * advertisement of each kind. From then on events enter through `OnAdEvent`, which updates the
 * in-front flag and passes them to the handler of their kind. Interstitials and rewarded videos
 * are loaded again after use, so that the next one is ready.
 */
#include "game/store/GoogleAdsHandler.h"

#include "game/store/StoreRules.h"
#include "platform/AdNetwork.h"

namespace ruvo {

using namespace store;

using platform::AdEvent;
using platform::AdKind;
using platform::AdNetwork;

namespace {

/// The entries of `GameData.googleKeys`.
enum AdUnit { kBannerUnit, kInterstitialUnit, kRewardedUnit };

// The unit is used as an index, so the order of `AdUnit` must match that of the keys.
void Load(AdKind kind, AdUnit unit) { AdNetwork::Get().Load(kind, Content().googleKeys[unit]); }

/// The flag is up exactly while the player looks at an advertisement or at the page behind one.
void UpdateInFront() { AdiveryHandler::OnAdiveryStuff(AdNetwork::Get().InFront().has_value()); }

} // namespace

void GoogleAdsHandler::InitializeSDK() {
    AdNetwork& network = AdNetwork::Get();
    // Listening starts before connecting, so that no event of the first loads is missed.
    network.events.Add(this, [this](AdKind kind, AdEvent event) { OnAdEvent(kind, event); });
    network.Connect(WhileAlive([this] {
        connected = true;
        RequestBanner();
        LoadRewardedAd();
        LoadInterstitialAd(false);
    }));
}

void GoogleAdsHandler::OnAdEvent(AdKind kind, AdEvent event) {
    if (event == AdEvent::Clicked || event == AdEvent::Opened) AdiveryHandler::OnAdiveryStuff(true);
    // One advertisement ending does not prove that nothing is in front, so the network is asked
    // instead of simply lowering the flag.
    if (event == AdEvent::Returned || event == AdEvent::Closed || event == AdEvent::ShowFailed) UpdateInFront();
    switch (kind) {
    case AdKind::Banner: return OnBannerEvent(event);
    case AdKind::Interstitial: return OnInterstitialEvent(event);
    case AdKind::Rewarded: return OnRewardedEvent(event);
    }
}

void GoogleAdsHandler::RequestBanner() {
    if (!connected) return;
    bannerLoaded = false;
    Load(AdKind::Banner, kBannerUnit);
}

void GoogleAdsHandler::OnBannerEvent(AdEvent event) {
    if (event != AdEvent::Loaded) return;
    bannerLoaded = true;
    // The latest wish decides, so a banner hidden while it was loading stays hidden.
    showBannerAd ? ShowBanner() : HideBanner();
}

void GoogleAdsHandler::ShowBanner() {
    if (!bannerLoaded) return;
    showBannerAd = true;
    // The network may no longer hold a banner that was loaded earlier. `showBannerAd` is already
    // up by then, so the requested replacement shows itself when it arrives.
    AdNetwork::Get().IsLoaded(AdKind::Banner) ? AdNetwork::Get().Show(AdKind::Banner) : RequestBanner();
}

void GoogleAdsHandler::HideBanner() {
    showBannerAd = false;
    AdNetwork::Get().HideBanner();
}

void GoogleAdsHandler::LoadInterstitialAd(bool show) {
    if (!connected) return;
    // The last call wins: loading with false cancels an earlier wish to show.
    showInterstitialWhenLoaded_ = show;
    Load(AdKind::Interstitial, kInterstitialUnit);
}

void GoogleAdsHandler::ShowInterstitialAd() {
    if (AdNetwork::Get().IsLoaded(AdKind::Interstitial)) return AdNetwork::Get().Show(AdKind::Interstitial);
    UpdateInFront();
    LoadInterstitialAd(true);
}

void GoogleAdsHandler::OnInterstitialEvent(AdEvent event) {
    // The wish is cleared before showing. Otherwise the advertisement loaded after closing this
    // one would pop up by itself.
    if (event == AdEvent::Loaded && std::exchange(showInterstitialWhenLoaded_, false)) ShowInterstitialAd();
    if (event == AdEvent::Closed || event == AdEvent::ShowFailed) LoadInterstitialAd(false);
}

void GoogleAdsHandler::LoadRewardedAd() {
    if (connected) Load(AdKind::Rewarded, kRewardedUnit);
}

void GoogleAdsHandler::ShowRewardedAd(std::function<void(bool)> action) {
    if (!AdNetwork::Get().IsLoaded(AdKind::Rewarded)) {
        UpdateInFront();
        return action(false);
    }
    action_ = std::move(action);
    AdNetwork::Get().Show(AdKind::Rewarded);
}

void GoogleAdsHandler::OnRewardedEvent(AdEvent event) {
    if (event == AdEvent::Loaded) AdiveryHandler::ins()->SetVideoLoaded(true);
    const bool ended = event == AdEvent::Earned || event == AdEvent::Closed || event == AdEvent::ShowFailed;
    if (!ended || !action_) return;
    // `action_` is emptied before the call, so the events that follow find nothing to report to.
    // Earned and then Closed gives a single true, while Closed alone gives false.
    std::exchange(action_, nullptr)(event == AdEvent::Earned);
    // The video is used up; the next Loaded event reports a new one.
    AdiveryHandler::ins()->SetVideoLoaded(false);
    LoadRewardedAd();
}

} // namespace ruvo
