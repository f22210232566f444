/*
 * Builds the object that carries the store's services: payment, the ad handlers, the screens drawn
 * for ads, and analytics. AdPlaceholders asks AdNetwork each frame what is in front and shows or
 * hides the two ad layers to match, while their buttons only report to AdNetwork. The network thus
 * holds the state of the ads, and a layer changes when the network's answer does.
 */
#include "scenes/store/StoreServices.h"

#include "engine/core/Format.h"
#include "game/store/AnalyticsStartUp.h"
#include "game/store/CafePayment.h"
#include "game/store/GoogleAdsHandler.h"
#include "platform/AdNetwork.h"
#include "platform/Settings.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

using platform::AdKind;
using platform::AdNetwork;

/// Shows what the advertising stand-in has in front.
class AdPlaceholders final : public Component {
public:
    Ref<Object> fullScreen, videoNote, banner;
    Ref<ui::Text> secondsLeft;
    Ref<ui::Image> progress;

    void OnFrame() override {
        const AdNetwork& network = AdNetwork::Get();
        SetShown(banner, network.BannerShown());
        SetShown(fullScreen, network.InFront().has_value());
        // With no ad in front the layer is already hidden, and there is no kind or remaining time
        // to show.
        if (!network.InFront()) return;
        SetShown(videoNote, network.InFront() == AdKind::Rewarded);
        // Rounding up shows 5 for 4.2 seconds, and 0 only when the time has run out.
        secondsLeft->text = Format("{}", std::ceil(network.SecondsLeft()));
        // Grows from empty to full: with a quarter of the time left, the ring is filled to 0.75.
        progress->SetFill(1 - network.SecondsLeft() / AdNetwork::kLength);
    }
};

const kit::Words kAdvertisement{"ADVERTISEMENT", "تبلیغات"};

void BuildFullScreenAd(AdPlaceholders& ads) {
    Object& layer = kit::Hidden(kit::MakeLayer(&ads.Owner(), "Advertisement", kit::Layer::kAdvertisement));
    kit::CatchBackKey(layer);
    ads.fullScreen = layer;
    kit::AddBackdrop(layer, kit::kViolet);
    kit::Tag(layer, kAdvertisement, TopLeft(kit::kMargin, kit::kMargin, kFit, 48), kit::kGold);
    // Closing hides nothing by itself; OnFrame takes the layer away once the network has no ad in
    // front.
    kit::IconButton(layer, "AdClose", TopRight(kit::kMargin, kit::kMargin, 84, 84), "close",
                    [] { AdNetwork::Get().Close(); });

    kit::Glow(layer, Center(0, -110, 620, 620), kit::kViolet.WithAlpha(0.4f));
    // The disc and the ring share centre and size, and the ring comes second so that it lies on
    // the disc's edge. Its arc is 18 wide, which leaves the middle free for the seconds.
    kit::Shape(layer, Center(0, -110, 320, 320), {.color = kit::kWell.color, .radius = ui::kRound});
    ui::Image& ring = kit::Shape(layer, Center(0, -110, 320, 320), {.color = kit::kAccent});
    ring.fillMode = ui::FillMode::Radial;
    ring.arcWidth = 18;
    ads.progress = ring;
    ads.secondsLeft = kit::Label(layer, "", Center(0, -110, 240, 200), kit::kTitle.Sized(150));
    kit::Label(layer, {"A short break", "یک استراحت کوتاه"}, Center(0, 140, 1200, 80), kit::kTitle);
    ads.videoNote = kit::Label(layer, {"Watch to the end to earn your reward", "برای دریافت جایزه تا انتها تماشا کنید"},
                               Center(0, 215, 1200, 50), kit::kBody)
                        .Owner();
}

void BuildBanner(AdPlaceholders& ads) {
    constexpr ui::ImageLook kStrip{
        .color = Color::Hex(0x2A2350), .radius = 6, .border = 2, .borderColor = kit::kHairline};
    // One step below the messages, so that the banner does not cover them.
    Object& layer = kit::Hidden(kit::MakeLayer(&ads.Owner(), "Banner", kit::Layer::kMessage - 1));
    ads.banner = layer;
    Object& strip = kit::Card(layer, "AdBanner", Bottom(0, 0, 480, 38), kStrip, [] {
                        AdNetwork::Get().Click(AdKind::Banner);
                    }).Owner();
    kit::Icon(strip, "bullhorn", Left(16, 0, 26, 26), kit::kGold);
    kit::Label(strip, kAdvertisement, Fill(), kit::kCaption);
}

// Google Play is asked first, so it wins over the edition; an edition other than myket falls
// through to cafe.
PaymentsType PaymentsTypeOf(const platform::Settings& settings) {
    if (settings.IsGooglePlay()) return PaymentsType::googleplay;
    return settings.edition == platform::Edition::myket ? PaymentsType::myket : PaymentsType::cafe;
}

} // namespace

void BuildStoreServices(Object& lastingRoot) {
    Object& store = lastingRoot.AddChild("Store");
    auto& payment = store.Add<CafePayment>();
    payment.type = PaymentsTypeOf(platform::GetSettings());
    payment.bundleVersionCode = platform::GetSettings().bundleVersionCode;

    store.Add<AdiveryHandler>();
    if (CafePayment::IsGooglePlay()) store.Add<GoogleAdsHandler>();
    auto& ads = store.Add<AdPlaceholders>();
    BuildBanner(ads);
    BuildFullScreenAd(ads);

    store.Add<FireBaseCrash>();
    store.Add<GameAnalyticActive>();
}

} // namespace ruvo::scenes
