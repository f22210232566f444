/*
 * Runs rewarded videos, banners and interstitials, and hands the showing to `GoogleAdsHandler`
 * where that service is in use. Otherwise `OnStart` prepares them with the ad network, whose
 * events then update the loaded flags, the flag for an advertisement in front and the earned
 * reward. A video goes from `Rewarded_Show`, which keeps the callback, to a Closed or ShowFailed
 * event, where `EndVideo` answers it. Changes in whether a video is loaded are passed on to the
 * screens with video buttons.
 */
#include "game/store/AdiveryHandler.h"

#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/store/CafePayment.h"
#include "game/store/ChestsHandler.h"
#include "game/store/FreeCoin.h"
#include "game/store/GoogleAdsHandler.h"
#include "game/store/StoreRules.h"
#include "platform/AdNetwork.h"

namespace ruvo {

using namespace store;

using platform::AdEvent;
using platform::AdKind;
using platform::AdNetwork;

namespace {

/// The entries of `GameData.adiveryKeys`.
enum AdKey { kApplicationKey, kRewardedKey, kBannerKey, kInterstitialKey };

constexpr int kOpportunitiesPerInterstitial = 2;

bool AdsSuppressed() { return Holder().GetVip() || Holder().GetNoAds(); }

/// Null on the Iranian editions.
GoogleAdsHandler* GoogleAds() { return CafePayment::IsGooglePlay() ? GoogleAdsHandler::ins() : nullptr; }

} // namespace

void AdiveryHandler::OnAdiveryStuff(bool inFront) {
    if (ins()) ins()->onAdiveryStuff = inFront;
}

void AdiveryHandler::OnStart() {
    if (GoogleAdsHandler* google = GoogleAds()) return google->InitializeSDK();
    AdNetwork& network = AdNetwork::Get();
    const auto& keys = Content().adiveryKeys;
    network.Configure(keys[kApplicationKey]);
    // Subscribed before the first `Prepare`, so that no Loaded event can be missed.
    network.events.Add(this, [this](AdKind kind, AdEvent event) { OnAdEvent(kind, event); });
    network.Prepare(AdKind::Rewarded, keys[kRewardedKey]);
    // VIP and no-ads players still get rewarded videos, so only the other two kinds are left out.
    if (AdsSuppressed()) return;
    network.Prepare(AdKind::Banner, keys[kBannerKey]);
    network.Prepare(AdKind::Interstitial, keys[kInterstitialKey]);
}

void AdiveryHandler::OnAdEvent(AdKind kind, AdEvent event) {
    const bool video = kind == AdKind::Rewarded;
    switch (event) {
    case AdEvent::Loaded:
        if (kind == AdKind::Banner) onBannerLoaded = true;
        if (video) SetVideoLoaded(true);
        break;
    case AdEvent::Clicked: onAdiveryStuff = true; break;
    // The advertisement may still be open when the player comes back from its link, so the network
    // is asked.
    case AdEvent::Returned: onAdiveryStuff = AdNetwork::Get().InFront().has_value(); break;
    // Only noted here; the callback hears of it when the video ends.
    case AdEvent::Earned: earned_ = true; break;
    case AdEvent::Closed:
        // Closing too early earns a message. A failed show enters below it and gets none, but
        // shares the clean-up.
        if (video && !earned_) Notification::Failure(Msg::kWatchVideoToEnd);
        [[fallthrough]];
    case AdEvent::ShowFailed:
        onAdiveryStuff = false;
        if (video) EndVideo();
        break;
    case AdEvent::LoadFailed:
    case AdEvent::Opened: break;
    }
}

void AdiveryHandler::Rewarded_Show(std::function<void(bool)> completion) {
    if (GoogleAdsHandler* google = GoogleAds()) {
        onAdiveryStuff = true;
        return google->ShowRewardedAd(std::move(completion));
    }
    AdNetwork& network = AdNetwork::Get();
    if (!network.IsLoaded(AdKind::Rewarded)) return;
    onAdiveryStuff = true;
    // Cleared before each video, or the reward of the last one would count for this one too.
    earned_ = false;
    action_ = std::move(completion);
    network.Show(AdKind::Rewarded);
}

void AdiveryHandler::EndVideo() {
    // The callback is taken out before it is called, so it runs at most once, and a callback that
    // starts another video can leave its own in `action_`.
    if (const auto action = std::exchange(action_, nullptr)) action(earned_);
    SetVideoLoaded(AdNetwork::Get().IsLoaded(AdKind::Rewarded));
}

void AdiveryHandler::SetVideoLoaded(bool loaded) {
    onRewardLoaded = loaded;
    RewardedAdsButtonHandler(loaded);
}

void AdiveryHandler::RewardedAdsButtonHandler(bool con) {
    // Remembered so that a screen that does not exist yet can be told later, through the overload
    // without an argument.
    lastButtonsStatus = con;
    if (auto* freeCoin = FreeCoin::ins()) freeCoin->InitieButtons(con);
    if (auto* name = ChangeNameHandler::ins()) name->InitieButtons(con);
    if (auto* chests = ChestsHandler::ins()) chests->InitieButtons(con);
    if (auto* league = League_MatchHandler::ins()) league->InitieVideoButtons(con);
    if (auto* endGame = GP_EndGame::ins()) endGame->InitieButtons(con);
    if (auto* mission = GP::ins()) mission->InitieButtons(con);
}

void AdiveryHandler::Banner_Show() {
    if (!ins() || AdsSuppressed()) return;
    if (GoogleAdsHandler* google = GoogleAds()) return google->ShowBanner();
    // A request that comes before the banner has loaded is dropped, as the Loaded event only sets
    // the flag.
    if (ins()->onBannerLoaded) AdNetwork::Get().Show(AdKind::Banner);
}

void AdiveryHandler::Banner_Hide() {
    // VIP is not checked here, so a banner that was up before the player became VIP can still be
    // taken down.
    if (GoogleAdsHandler* google = GoogleAds()) return google->HideBanner();
    if (ins()) AdNetwork::Get().HideBanner();
}

void AdiveryHandler::Interstitial_Show() {
    AdiveryHandler* self = ins();
    if (!self || std::exchange(self->firstTime, false)) return;
    // After the skipped first call, the second raises the counter to 1 and stops, and the third
    // raises it to 2 and shows. The counter is reset only when one is shown, so if none is loaded
    // the next call tries again at once.
    if (++self->counter < kOpportunitiesPerInterstitial || AdsSuppressed()) return;
    GoogleAdsHandler* google = GoogleAds();
    if (!google && !AdNetwork::Get().IsLoaded(AdKind::Interstitial)) return;
    self->onAdiveryStuff = true;
    self->counter = 0;
    google ? google->ShowInterstitialAd() : AdNetwork::Get().Show(AdKind::Interstitial);
}

} // namespace ruvo
