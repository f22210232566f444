#include "scenes/store/CalendarDay.h"

#include "engine/core/Format.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

/// Outlines the tile while neither mark lies on it.
class OpenDayLight final : public Component {
public:
    Ref<Object> outline, taken, toCome;

    bool IsOpenDay() const { return !taken->ActiveSelf() && !toCome->ActiveSelf(); }
    void OnAfterFrame() override { SetShown(outline, IsOpenDay()); }
};

} // namespace

void Calendar::AddDay(Object& parent, const Place& place, std::vector<RewardView> rewards) const {
    const int day = Count(taken) + 1;
    const auto inLanguage = [this](const kit::Words& words) {
        return persianOnly && !words.fa.empty() ? words.fa : words;
    };
    ui::Button& card = kit::Card(parent, Format("{}Day{}", name, day), place, kit::Washed(rewards[0].hue));
    Object& tile = card.Owner();
    kit::Label(tile, inLanguage({Format("DAY {}", day), Format("روز {}", day)}), TopBand(10, 48),
               kit::kHeading.Sized(34));
    Object& column = kit::Column(tile, Fill(16, 62, 16, 16), 10);
    for (RewardView& view : rewards) {
        view.amount = inLanguage(view.amount);
        view.kind = inLanguage(view.kind);
        AddReward(column, Grow(), view);
    }

    auto& light = tile.Add<OpenDayLight>();
    light.outline = kit::Shape(tile, Fill(), kit::kChosen).Owner();
    light.toCome = kit::Panel(tile, "ToCome", Fill(), {.color = kit::kInk.WithAlpha(0.3f), .radius = kit::kRadius});
    kit::Icon(*light.toCome, "lock", TopRight(14, 16, 34, 34), kWhite.WithAlpha(0.7f));
    light.taken = AddClaimedMark(tile);
    // Only the open day answers a tap: a day that was taken, or is still to come, claims nothing.
    card.onClick.Add(&light, [&light, claim = claim] {
        if (light.IsOpenDay()) claim();
    });
    toCome.push_back(light.toCome);
    taken.push_back(light.taken);
}

std::vector<RewardView> ViewsOf(std::span<const Reward> rewards) {
    std::vector<RewardView> views;
    for (const Reward& reward : rewards) {
        // A new season is only the ground for the pass that comes with it.
        if (reward.kind != Reward::Kind::NewSeason) views.push_back(ViewOf(reward));
    }
    return views;
}

} // namespace ruvo::scenes
