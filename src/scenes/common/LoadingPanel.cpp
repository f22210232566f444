/*
 * Builds the loading screen: a backdrop, the logo, a tip, a status text and a progress bar. The
 * panel starts hidden, and its parts are handed to `LoadingScreen`, which sits on a separate
 * object and so stays active meanwhile.
 */
#include "game/menu/LoadingScreen.h"
#include "scenes/common/LastingScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

// Keeps a tip's two languages together, so that neither can be added without the other.
struct Tip {
    const char *en, *fa;
};
constexpr Tip kTips[] = {
    {"Brake before the corner, then accelerate out of it.", "قبل از پیچ ترمز کن و هنگام خروج گاز بده."},
    {"Save your nitro for the long straights.", "نیترو را برای مسیرهای مستقیم و طولانی نگه دار."},
    {"A tap on the handbrake swings the car round a tight corner.",
     "با یک ضربه به ترمز دستی از پیچ‌های تند رد شو."},
    {"Wet roads have less grip: brake earlier in the rain.", "جاده خیس لغزنده است؛ در باران زودتر ترمز کن."},
    {"Kilometres driven open new game modes.",
     "با طی کردن کیلومتر، حالت‌های جدید بازی باز می‌شوند."},
    {"Collect car cards to give your car more stars.",
     "با جمع کردن کارت ماشین، ستاره‌های ماشینت را بیشتر کن."},
    {"Come back every day for your login reward.",
     "هر روز سر بزن و جایزه روزانه‌ات را بگیر."},
    {"Win league races to earn chests and trophies.", "با بردن مسابقات لیگ، جعبه و کاپ به دست بیاور."},
    {"Drive into a marker in the city to start a mission.",
     "برای شروع ماموریت وارد یکی از نشانه‌های شهر شو."},
};

/// The banner advertisement lies along the bottom edge while this screen shows.
constexpr float kAboveBanner = 110;

} // namespace

void BuildLoadingScreen(Object& parent) {
    auto& loading = parent.AddChild("LoadingScreen").Add<LoadingScreen>();
    Object& panel = kit::Hidden(kit::MakeLayer(&parent, "LoadingPanel", kit::Layer::kLoading));
    // Together with blocking the pointer, this keeps input from reaching the screens underneath
    // during a load.
    kit::CatchBackKey(panel);
    RectOf(panel).blocksPointer = true;
    panel.Get<ui::Canvas>()->opaque = true;
    loading.panel = panel;

    loading.sprites = art::LoadingBackdrops();
    // Needs at least one backdrop: `front()` on an empty list is undefined.
    loading.bg = kit::Picture(panel, loading.sprites.front(), Fill());
    loading.bg->fit = ui::Image::Fit::Cover;
    loading.bg->gravity.y = 1; // a wide screen loses sky, and keeps the road under the words
    kit::Picture(panel, art::LogoPicture(), TopLeft(70, 60, 600, 200));

    Object& foot = kit::Group(panel, "Progress", Bottom(0, kAboveBanner, 1700, 84));
    // The 480 left free on the right hold the status text, 460 wide, with 20 to spare; the 30
    // below hold the bar of 18.
    loading.tipsTxt = kit::Label(foot, "", Fill(52, 0, 480, 30), kit::kLabel.Left().Shadowed());
    kit::Icon(foot, "lightbulb", TopLeft(0, 7, 40, 40), kit::kGold);
    loading.statusTxt =
        kit::Label(foot, "", TopRight(0, 0, 460, 54), kit::kHeading.Sized(32).Right().Colored(kit::kAccent).Shadowed());
    loading.fill = kit::Bar(foot, BottomBand(0, 18));

    // Splits the pairs into two lists of equal length, so one index finds the same tip in either
    // language.
    for (const Tip& tip : kTips) {
        loading.en_tips.push_back(tip.en);
        loading.fa_tips.push_back(tip.fa);
    }
}

} // namespace ruvo::scenes
