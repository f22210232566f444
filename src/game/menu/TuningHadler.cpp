/*
 * Fills the tuning screen from DH and sells stages of the viewed car's lines. A new choice goes
 * through MainButtonsPanel to Handler, which reads a fresh Offer and redraws the whole panel from
 * it. Purchase reads its own Offer, has DH apply it, and then redraws through ResetMainButtons so
 * that the next stage and price appear.
 */
#include "game/menu/TuningHadler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/HoldButton.h"
#include "game/menu/StatsHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"

namespace ruvo {
namespace {

constexpr int kTuningQuest = 16;

constexpr std::array<TuningHadler::LineName, kStatCount> kLineNames = {{{"SPEED", "سرعت"},
                                                                        {"ENGINE", "موتور"},
                                                                        {"BRAKE", "ترمز"},
                                                                        {"SHIFT TIME", "دنده"},
                                                                        {"NITROGEN", "نیتروژن"},
                                                                        {"Wheels", "فرمان پذیری"}}};

/// The next stage of one of the viewed car's lines.
struct Offer {
    int stage, price;

    explicit Offer(Stat stat)
        : stage(DH::ins()->Car(DH::ins()->ViewedCar()).stats[stat]),
          price(DH::ins()->TuningCost(stat, DH::ins()->ViewedCar())) {}

    // A full line has no next stage, so CanBuy tests this first and does not ask about the budget.
    bool Full() const { return stage >= kMaxTuningLevel; }
    bool CanBuy() const { return !Full() && DH::ins()->BudgetChecker(price, false); }
};

} // namespace

TuningHadler::LineName TuningHadler::NameOf(int line) { return At(kLineNames, line, {"", ""}); }

void TuningHadler::MainButtonsPanel(int id) {
    if (id == lastMainButtonId || !InRange(kLineNames, id)) return;
    Choose(id);
    Handler(id);
    holdBtn->DisableCrafting();
}

void TuningHadler::ResetMainButtons(int id) {
    // No line has the id -1, so the test for a repeated choice in MainButtonsPanel lets the same
    // line through again.
    lastMainButtonId = -1;
    MainButtonsPanel(id);
}

void TuningHadler::Handler(int id) {
    const Offer offer(static_cast<Stat>(id));
    if (auto* stats = StatsHandler::ins()) stats->UpdateChecker(id);
    panelTexts[kName]->text = LH::DC(NameOf(id).en, NameOf(id).fa);
    panelTexts[kPrice]->text = offer.Full() ? "" : CF::Comma(offer.price);
    panelTexts[kStage]->text = LH::DC("STAGE ", "سطح ") + std::to_string(offer.stage);
    panelTexts[kDescription]->text = DH::ins()->GetCarTuningDescription(id);
    ShowFirst(upFills, offer.stage);
    bgIcon->sprite = At(bgSprites, id);
    SetShown(priceIconPanel, !offer.Full());

    // Set before the caption, which reads it back to tell an affordable stage from one that costs
    // too much.
    buyBtn->interactable = offer.CanBuy();
    btnTxt->text = offer.Full()           ? LH::DC("MAX", "حداکثر سطح")
                   : buyBtn->interactable ? LH::DC("HOLD TO UPGRADE", "برای ارتقاء نگه دارید")
                                          : LH::DC("NOT ENOUGH CASH", "پول نقد کافی ندارید");
}

void TuningHadler::Purchase() {
    const auto stat = static_cast<Stat>(curMainButtonId);
    const Offer offer(stat);
    // The button's state dates from the last redraw, so stage and budget are tested again at the
    // moment of buying.
    if (!offer.CanBuy()) return;
    DH::ins()->Tune(stat, offer.price);
    DH::ins()->SetDailyQuest(kTuningQuest, 1);
    // Comes before the redraw, whose UpdateChecker call then previews the stage after the one just
    // bought.
    if (auto* stats = StatsHandler::ins()) stats->SetData(curMainButtonId, true);
    ResetMainButtons();
}

} // namespace ruvo
