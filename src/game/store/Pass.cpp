/*
 * Draws the season's screen from the claim lists, the end time and the player's XP. Initialize
 * sets up the cells of both tracks, then the clock, the price and last the bars, which SynceXP
 * also copies to the menu widget. The cells share hasReward with this class: they raise it when
 * set up and lower it when claimed.
 */
#include "game/store/Pass.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/Leaderboard.h"
#include "game/store/CafePayment.h"
#include "game/store/GooglePayments.h"
#include "game/store/Pass_Item.h"
#include "game/store/Shop_PassHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
constexpr Color kReachedColor{1, 0.5490196f, 0};
} // namespace

void Pass::Initialize(std::span<const int> f, std::span<const int> v, double t, bool activate) {
    // Must come before the loop, since each reached and unclaimed cell adds itself to the count in
    // its own Initialize.
    hasReward = 0;
    for (int i = 0; i < Count(free); ++i) {
        // Only a 1 in the list marks a cell as claimed.
        free[i]->Initialize(At(f, i) == 1, i);
        vip[i]->Initialize(At(v, i) == 1, i);
    }
    timer = SecondsUntil(t);
    ShowTimer();
    ShowPrice(activate);
    // Activated reads the purchase back from this object, so it holds state as well as showing it.
    SetShown(offObject, !activate);
    nextSeasonBtn->interactable = timer <= 0;
    SynceXP();
}

void Pass::Active(bool con) {
    Holder().SP_Initialize();
    SetShown(panel, con);
}

void Pass::ResetSeason() {
    for (int i = 0; i < Count(free); ++i) {
        // One claimable reward on either track holds the new season back. Pass rewards do not
        // count for a player without the pass, because CanClaim is false for them.
        if (free[i]->CanClaim() || vip[i]->CanClaim()) return Notification::Success(Msg::kClaimRewardsFirst);
    }
    Holder().SP_ResetSeason();
}

int Pass::XP() { return Player().sp.xp; }

int Pass::Season() { return Player().sp.season; }

bool Pass::Activated() const { return !offObject->ActiveSelf(); }

// Counts the thresholds passed, which must rise along the track. With 100, 250 and 450, an XP of
// 300 gives 2, and so does 900, because the search stops at the last index.
int Pass::CalculateXP() const {
    int level = 0;
    while (level < Count(free) - 1 && free[level]->xp <= XP()) ++level;
    return level;
}

void Pass::OnFrame() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (IsShown(panel)) ShowTimer();
}

void Pass::ShowTimer() { timerTxt->text = Leaderboard::SeasonClock(timer); }

void Pass::ShowPrice(bool activate) {
    // On Google Play the price labels are filled by GooglePayments, so the Toman costs are neither
    // read nor stored.
    if (CafePayment::IsGooglePlay()) return GooglePayments::Refresh();
    const std::vector<int>& cost = Content().seasonPassCost = Holder().priceBackup.SeasonTicket();
    activateButtonTxt->text =
        activate ? LH::DC(Shop_PassHandler::kActivatedText, "<color=#A700FF>خریداری شده</color>")
                 : Format("<color=#A700FF><size=60>{}</size></color> {}", At(cost, 0), LH::DC("Toman", "تومان"));
    realPrice_txt->text = std::to_string(At(cost, 1));
}

// Example with thresholds 100, 250 and 450 and an XP of 300: level is 2, from 250, step 200 and
// done 50, so reached is 0.25. The upper bar is 3 * 392 = 1176 wide and filled to 2.25 / 3 = 0.75.
void Pass::SynceXP() {
    const int level = CalculateXP();
    const int shares = level + 1;
    const int from = free[Max(level - 1, 0)]->xp;
    const int step = free[level]->xp - from;
    const int done = Max(0, XP() - from);
    // At level 0 both ends are the first cell and step is 0; the test avoids dividing by it.
    const float reached = step > 0 ? static_cast<float>(done) / static_cast<float>(step) : 0;

    xpFill_rect->place.position.x = kInset;
    xpFill_rect->place.size.x = static_cast<float>(shares) * kStep;
    xpFill->SetFill((static_cast<float>(level) + reached) / static_cast<float>(shares));
    for (int i = 0; i < Count(numbersColor); ++i) numbersColor[i]->color = i < level ? kReachedColor : kWhite;

    down_xpFill->SetFill(reached);
    down_xpTxt->text = Format("{}/{}", done, step);
    down_prevTxt->text = std::to_string(level);
    down_nextTxt->text = std::to_string(shares);
    if (auto* widget = Pass_Holder::ins()) {
        widget->SyncData(down_xpFill->Fill(), down_xpTxt->text, std::to_string(Season()));
    }
}

void Pass_Holder::SyncData(float fill, const std::string& xpText, const std::string& season) {
    main_xpFill->SetFill(fill);
    main_xpTxt->text = xpText;
    main_seasonName->text = LH::DC("SEASON ", "فصل ") + season;
}

void Pass_OpenHelper::Do(bool con) { Pass::ins()->Active(con); }

} // namespace ruvo
