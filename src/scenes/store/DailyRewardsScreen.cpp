/*
 * Builds the daily rewards page, with a login calendar and a quest list in two tabs, and a menu
 * shortcut with a badge. Timers and progress texts are made empty, and DailyLogin, DailyQuest and
 * the quest rows keep hold of them for later updates. The quests come from an asset, where the
 * position of a row is the quest's id. The handlers are added before the parts that reach them
 * through `ins()` are shown.
 */
#include "scenes/store/StoreScreens.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/playerdata/PlayerData.h"
#include "game/store/DailyLogin.h"
#include "game/store/DailyQuest.h"
#include "game/store/RewardTables.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CalendarDay.h"

namespace ruvo::scenes {
namespace {

constexpr float kTabsHeight = 84;

/// A row of "store/quests.json".
struct Quest {
    std::string icon, en, fa;
    int target = 0;
    RewardType type = RewardType::coin;
    int reward = 0, xp = 0;
    RUVO_FIELDS(icon, en, fa, target, type, reward, xp)
};
using Quests = std::array<Quest, std::tuple_size_v<decltype(PD_DailyQuest::list)>>;

// Turns down a target of zero or less and names the row, as in "[4].target: must be above 0" for
// the fifth one. The target becomes `maxFil`, the goal of the quest's progress.
Quests LoadQuests() {
    const std::string name = "store/quests.json";
    Quests quests = LoadAsset<Quests>(name);
    for (int id = 0; id < Count(quests); ++id) {
        if (quests[id].target <= 0) json::RejectAsset(name, Format("[{}].target: must be above 0", id));
    }
    return quests;
}

/// Brings the first quest that can be claimed into view whenever the list is shown.
class QuestScroller final : public Component {
public:
    // Goes through the rows in list order and stops at the first whose claim button is
    // interactable; if there is none, the scroll position is left alone. It needs a ScrollList on
    // its own object, which is why BuildQuests adds it to the owner of `kit::ListOf(list)`.
    void OnEnable() override {
        for (const DailyQuest_Item* row : DailyQuest::ins()->lists) {
            if (row->claimButton->interactable) return Owner().Get<ui::ScrollList>()->Reveal(RectOf(*row));
        }
    }
};

// Sets the last day apart: the others stand in rows of three, and the last one takes a full-height
// column beside them.
void BuildCalendar(DailyLogin& login, Object& tab) {
    constexpr int kPerRow = 3;
    const Calendar calendar{"Login", login.collectedPanels, login.initePanels, kit::Call(&DailyLogin::ClaimReward)};
    Object& days = kit::Row(tab, Fill(0, 0, 0, kit::kButtonHeight + kit::kGap));
    // Three shares of the width go to the rows and one to the last day, so its card comes out
    // about as wide as one card in a row.
    Object& week = kit::Column(days, Grow(kPerRow));
    Object* row = nullptr;
    for (int day = 0; day < kLoginDays - 1; ++day) {
        if (day % kPerRow == 0) row = &kit::Row(week, Grow());
        calendar.AddDay(*row, Grow(), ViewsOf(LoginRewards(day)));
    }
    calendar.AddDay(days, Grow(), ViewsOf(LoginRewards(kLoginDays - 1)));

    Object& foot = kit::Row(tab, BottomBand(0, kit::kButtonHeight));
    login.timerTxt = kit::Label(kit::Panel(foot, "Status", Grow(), kit::kWell), "", Fill(30, 0, 30, 0));
    kit::Button(foot, "LoginClaim", Item(440), {{"CLAIM", "دریافت"}, "gift"}, calendar.claim);
}

// Makes one quest card with its DailyQuest_Item on the same object. The goal and the rewards are
// copied from the quest, but the progress and amount texts are still empty when the row is
// returned.
DailyQuest_Item& AddQuestRow(Object& list, int id, const Quest& quest) {
    ui::Button& card = kit::Card(list, Format("Quest{}", id), Item(), kit::kGlass);
    Object& root = card.Owner();
    auto& row = root.Add<DailyQuest_Item>();
    const kit::Action claim = kit::Call(row, &DailyQuest_Item::OnPointerClick);
    // The card and the claim button share one action. Only the button is switched off below, so a
    // tap on the card still reaches OnPointerClick.
    card.onClick.Add(claim);
    row.type = quest.type;
    row.maxFil = quest.target;
    row.reward = quest.reward;
    row.xp = quest.xp;
    row.resSprites = {art::CoinPicture(), art::GemPicture()};

    kit::Picture(root, art::MedallionPicture(quest.icon, quest.type == RewardType::gem ? 0xC93BB0 : 0x2F7FE8),
                 Left(16, 0, 100, 100));
    Object& middle = kit::Group(root, "Progress", Fill(132, 16, 370, 22));
    kit::Label(middle, {quest.en, quest.fa}, TopBand(0, 48), kit::kLabel.Sized(28).Natural());
    row.fillImg = kit::Bar(middle, BottomBand(0, 32), kit::kInfo);
    row.fillTxt = kit::Label(middle, "", BottomBand(0, 32), kit::kLabel.Sized(22).Shadowed());

    Object& pay = kit::Column(root, Right(204, 0, 146, 100), 4, ui::Align::Center);
    row.rewardTxt = kit::Amount(pay, {}, "", Item(0, 46), kit::kHeading.Sized(30).Left());
    // The amount was made with an empty picture, so its image is looked up and kept. The coin or
    // gem from `resSprites` can then be put in it.
    row.resIcon = kit::Holder(*row.rewardTxt).GetInChildren<ui::Image>();
    row.xpText = kit::Amount(pay, art::XpPicture(), "", Item(0, 46), kit::kHeading.Sized(30).Left());
    row.claimButton =
        kit::Button(root, Format("QuestClaim{}", id), Right(18, 0, 180, 72), {{"CLAIM", "دریافت"}, "check"}, claim);
    row.claimButton->interactable = false;
    return row;
}

// Rows are appended in id order, so `lists[id]` is the row of quest `id`.
void BuildQuests(DailyQuest& screen, Object& tab) {
    screen.panel = tab;
    screen.timerTxt = kit::Label(tab, "", TopBand(0, 40, 14), kit::kLabel.Colored(kit::kGold));
    Object& list = kit::ScrollGrid(tab, "QuestList", Fill(-12, 44, -12, 0), {0, 132}, 2, 16);
    kit::ListOf(list).Owner().Add<QuestScroller>();
    const Quests quests = LoadQuests();
    for (int id = 0; id < Count(quests); ++id) screen.lists.push_back(AddQuestRow(list, id, quests[id]));
}

} // namespace

void BuildDailyRewards(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("DailyHandlers");
    auto& login = handlers.Add<DailyLogin>();
    const auto page = kit::MakePage(
        &shell.screens, "Daily", {"DAILY REWARDS", "جوایز روزانه"},
        [] { SetShown(DailyLogin::ins()->mainPanel, false); }, kit::kGood);
    login.mainPanel = page.root;

    Object& tabs = kit::Row(page.body, TopBand(0, kTabsHeight));
    // Adds a tab button and its hidden panel. The number given to ChangeTab is the count of panels
    // so far, so it has to be read before `push_back`: the calendar gets 0 and the quests get 1.
    // `tab_anim` and `panel` grow together and share that index.
    const auto addTab = [&](std::string name, const kit::Words& title, std::string_view icon,
                            AH::Slot badge) -> Object& {
        Object& button =
            kit::Tab(tabs, std::move(name), Grow(), title, icon, kit::Call(&DailyLogin::ChangeTab, Count(login.panel)))
                .Owner();
        kit::AddBadge(button, badge);
        login.tab_anim.push_back(button.Get<Animator>());
        Object& tab = kit::Hidden(kit::Group(page.body, "Tab", Fill(0, kTabsHeight + kit::kGap, 0, 0)));
        kit::Enter(tab, kit::Entry::Fade);
        login.panel.push_back(tab);
        return tab;
    };
    BuildCalendar(login, addTab("LoginTab", {"LOGIN CALENDAR", "تقویم ورود"}, "calendar-check", AH::kDailyLogin));
    BuildQuests(handlers.Add<DailyQuest>(),
                addTab("QuestTab", {"DAILY QUESTS", "ماموریت های روزانه"}, "clipboard-check", AH::kDailyQuest));

    Object& entry =
        shell.AddShortcut("DailyRewards", art::CalendarPicture(), {"DAILY", "جوایز روزانه"}, DailyLogin_Panel::Do)
            .Owner();
    entry.Add<DailyLogin_Panel>();
    kit::AddBadge(entry, AH_Holder::kQuest);
}

} // namespace ruvo::scenes
