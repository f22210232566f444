/*
 * Opens the links from the settings and decides when to ask for a rating. Two stored numbers steer
 * the question: a count of data pushes and a flag for having rated. `RateUsPanel` raises the count
 * and shows the panel, after which `RateUs` ends the asking and `RejectRateUsPanel` starts the
 * count afresh.
 */
#include "game/menu/ContactHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/store/CafePayment.h"
#include "platform/Desktop.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

/// Data pushes since the player was last asked, and whether they have rated.
constexpr std::string_view kPushesKey = "comment", kRatedKey = "comment_in";
constexpr int kPushesBeforeAsking = 10;
constexpr std::string_view kPackage = "com.quelmora.ruvo";
constexpr float kReviewDelay = 1; // seconds

const platform::LinkSettings& Links() { return platform::GetSettings().links; }

} // namespace

void ContactHandler::Instagram() { CF::OpenURL(Links().instagram); }
void ContactHandler::Telegram() { CF::OpenURL(Links().telegram); }
void ContactHandler::Youtube() { CF::OpenURL(Links().youtube); }
void ContactHandler::OpenAds() { CF::OpenURL(Links().sponsor); }

void ContactHandler::ContactUs() {
    const std::string subject =
        LH::DC("Hi from", "سلام نصب شده از ") + CafePayment::GetMarketName() + " v" + CafePayment::BundleVersionCode();
    // The subject holds spaces and may be Persian, so it must be encoded to fit in a link.
    CF::OpenURL(Format("mailto:{}?Subject={}", Links().email, platform::PercentEncoded(subject)));
}

void ContactHandler::RateUsPanel() {
    namespace Prefs = platform::Prefs;
    if (!Prefs::HasKey(kRatedKey)) Prefs::SetInt(kRatedKey, 0);
    if (Prefs::GetInt(kRatedKey) == 1) return;
    // The cap before adding 1 keeps a huge stored count from overflowing.
    const int pushes = Min(Prefs::GetInt(kPushesKey), INT32_MAX - 1) + 1;
    Prefs::SetInt(kPushesKey, pushes);
    // A stored 9 becomes 10 and opens the panel. Left unanswered, it opens again on each later
    // push; a refusal buys nine quiet ones.
    if (pushes >= kPushesBeforeAsking) SetShown(commentPanel, true);
}

void ContactHandler::RateUs() {
    SetShown(commentPanel, false);
    // Set before the store opens, so the choice counts whether or not a rating is then given.
    platform::Prefs::SetInt(kRatedKey, 1);
    if (CafePayment::IsGooglePlay()) return GoogleComment();
    CF::OpenURL(Format("{}?id={}", CafePayment::IsMyket() ? "myket://comment" : "bazaar://details", kPackage));
}

void ContactHandler::RejectRateUsPanel() {
    platform::Prefs::SetInt(kPushesKey, 0);
    SetShown(commentPanel, false);
    Notification::Success(Msg::kMessageSent);
}

/// A desktop has no in-app review, so the game's page in the store stands in for it.
void ContactHandler::GoogleComment() {
    if (CafePayment::IsGooglePlay()) CallAfter(Seconds(kReviewDelay), [] { CF::OpenURL(Links().googleDownload); });
}

} // namespace ruvo
