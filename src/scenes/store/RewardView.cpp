/*
 * Turns a reward into a picture, an amount, a kind and a hue, and draws such views. ViewOf makes
 * the choice by reward kind, with helpers that pick a picture size or word a duration. AddReward
 * then lays the result out in whatever place the caller gives. The shop tabs and the season pass
 * both go through here, so a reward looks the same in each.
 */
#include "scenes/store/RewardView.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/playerdata/CF.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

/// How many of the limits the amount reaches.
int SizeOf(int amount, std::initializer_list<int> limits) {
    // Counts the limits reached, so the result runs from 0 to the number of limits. For example,
    // 3500 coins reach 1000 and 3000 but not 10,000, which gives 2.
    int size = 0;
    for (const int limit : limits) size += amount >= limit;
    return size;
}

kit::Words VipLength(int seconds) {
    // Whole units only, with the remainder dropped: 216,000 seconds (60 hours) reads "2 Days" and
    // 18,000 seconds reads "5 Hours". Anything under an hour reads "0 Hours".
    const int days = seconds / kSecondsPerDay, hours = seconds / kSecondsPerHour;
    if (days > 0) return {Format("{} Days", days), Format("{} روز", days)};
    return {Format("{} Hours", hours), Format("{} ساعت", hours)};
}

kit::Words ChestTitle(int tier) {
    const kit::Words kNames[] = {
        {"Free", "رایگان"}, {"Silver", "نقره ای"}, {"Golden", "طلایی"}, {"Legandary", "افسانه ای"}};
    // The clamp matches the four names above, so a fifth name needs a new upper bound. ChestHue
    // has the same limit.
    return kNames[Clamp(tier, 0, 3)];
}

} // namespace

Color ChestHue(int tier) {
    constexpr Color kHues[] = {kit::kGood, Color::Hex(0x7FA6DE), Color::Hex(0xFFA726), kit::kViolet};
    // Tiers outside the range take the nearest end. The ticket tab relies on this, as it passes
    // pack numbers that may exceed 3.
    return kHues[Clamp(tier, 0, 3)];
}

RewardView ViewOf(const Reward& reward) {
    const int amount = reward.amount;
    switch (reward.kind) {
    case Reward::Kind::Coins:
        return {art::CoinHeapPicture(SizeOf(amount, {1000, 3000, 10'000, 30'000, 100'000})),
                CF::Comma(amount),
                {"Money", "پول"},
                kit::kOrange};
    case Reward::Kind::Gems:
        // A single gem has its own picture; other amounts choose a heap. 30 gems reach 5, 10 and
        // 25, so they get heap 3.
        return {amount == 1 ? art::GemPicture() : art::GemHeapPicture(SizeOf(amount, {5, 10, 25, 50, 100})),
                CF::Comma(amount),
                {"Gold", "طلا"},
                kit::kGem};
    case Reward::Kind::Tickets:
        // The fan number is the count of limits reached: 2 tickets give 2, 10 give 4, and 35 or
        // more give 7.
        return {amount == 1 ? art::TicketPicture() : art::TicketFanPicture(SizeOf(amount, {1, 2, 3, 10, 15, 30, 35})),
                CF::Comma(amount),
                {amount == 1 ? "Silver Ticket" : "Silver Tickets", "بلیط نقره ای"},
                kit::kInfo};
    // For VIP the amount is a length in seconds, not a count.
    case Reward::Kind::Vip: return {art::CrownPicture(), VipLength(amount), {"VIP", "عضو ویژه"}, kit::kGold};
    case Reward::Kind::Pass:
    case Reward::Kind::NewSeason:
        return {art::PassPicture(), {"Pro Pass", "بلیط حرفه ای"}, {"One season", "یک فصل"}, kit::kViolet};
    case Reward::Kind::Chest:
        // Parts chest pictures are numbered one above the tier, while car chest pictures below
        // take the tier as it is.
        return {art::ChestPicture(reward.tier + 1),
                ChestTitle(reward.tier),
                {"Parts Chest", "جعبه قطعات"},
                ChestHue(reward.tier)};
    // Leaves the switch for the return below it. A kind without a case of its own would also end
    // there and be shown as a car chest.
    case Reward::Kind::CarChest: break;
    }
    return {
        art::CarChestPicture(reward.tier), ChestTitle(reward.tier), {"Car Chest", "جعبه ماشین"}, ChestHue(reward.tier)};
}

Object& AddReward(Object& parent, const Place& place, const RewardView& view, float textSize) {
    Object& reward = kit::Group(parent, "Reward", place);
    // The two text bands together take twice the text size. At the default 38 they are 30.4 and
    // 45.6 high, so the picture ends 76 above the bottom.
    const float kindHeight = textSize * 0.8f, amountHeight = textSize * 1.2f;
    AddLitPicture(reward, view.picture, Fill(0, 0, 0, kindHeight + amountHeight), Lerp(view.hue, kWhite, 0.5f));
    kit::Label(reward, view.amount, BottomBand(kindHeight, amountHeight), kit::kHeading.Sized(textSize));
    kit::Label(reward, view.kind, BottomBand(0, kindHeight),
               kit::kCaption.Sized(textSize * 0.62f).Colored(kit::kBody.color));
    return reward;
}

Object& AddClaimedMark(Object& tile) {
    constexpr ui::ImageLook kSeal{.color = kit::kGood,
                                  .gradient = Color::Hex(0x149A52),
                                  .radius = ui::kRound,
                                  .border = 4,
                                  .borderColor = kWhite,
                                  .shadow = 16};
    // The seal and its tick are children of this dimming shape, so a caller shows or hides
    // everything through the one returned object.
    Object& mark =
        kit::Hidden(kit::Shape(tile, Fill(), {.color = kit::kInk.WithAlpha(0.68f), .radius = kit::kRadius})).Owner();
    mark.name = "Claimed";
    Object& seal = kit::Shape(mark, Center(0, -10, 96, 96), kSeal).Owner();
    kit::Icon(seal, "check", Center(0, 0, 60, 60));
    kit::Enter(seal, kit::Entry::Pop);
    return mark;
}

ui::Image& AddLitPicture(Object& parent, ui::Sprite picture, const Place& place, Color light) {
    // The halo is added before the picture so that it lies behind it. It shares the place but is
    // scaled by 1.3, so the glow reaches past the edges.
    ui::Image& halo = kit::Picture(parent, art::HaloPicture(), place);
    halo.color = light.WithAlpha(0.3f);
    RectOf(halo).scale = 1.3f;
    return kit::Picture(parent, std::move(picture), place);
}

ui::Image& AddRays(Object& parent, const Place& place, Color color) {
    // One turn in 24 seconds is 15 degrees a second.
    constexpr float kSecondsPerTurn = 24;
    ui::Image& rays = kit::Picture(parent, art::RaysPicture(), place);
    rays.color = color;
    kit::Spin(rays.Owner(), "idle", kSecondsPerTurn);
    return rays;
}

} // namespace ruvo::scenes
