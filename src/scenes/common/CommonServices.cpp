/*
 * Builds the services without a screen of their own, plus the message panel. One set goes on the
 * lasting root and holds the player's data; the other goes on a fresh object for each scene. Both
 * work alike: add a component, then hand it the audio sources, buttons and texts that it works
 * with.
 */
#include "scenes/common/CommonServices.h"

#include "art/sound/Sounds.h"
#include "art/world/layout/WorldMap.h"
#include "game/gameplay/GameManager.h"
#include "game/menu/ContactHandler.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/LH_Item.h"
#include "game/playerdata/Notifi.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/store/CafePayment.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

// The effects player and the volume handler share one audio source, so the volume acts on the very
// source that plays the clips.
void BuildSoundEffects(Object& parent) {
    Object& object = parent.AddChild("Effects");
    auto& effects = object.Add<SFXHandler>();
    effects.audioSource = object.Add<AudioSource>();
    effects.clips = art::NumberedEffects();

    auto& volumes = object.Add<SH>();
    volumes.sfxAc = effects.audioSource;
    // The music belongs to the game manager. Without a manager, `musicAc` stays unset.
    if (auto* game = GameManager::ins()) volumes.musicAc = game->musicSource;
}

/// A lap is as long as the track's line of points makes it, to a tenth of a kilometre.
void MeasureTracks(GameData& content) {
    // A line of 3456 m gives 34.56, rounded to 35, and so 3.5 km.
    for (int map = 0; map < art::kTrackCount; ++map) {
        content.LeagueRaceMaps_KM[map] = std::round(art::Map().tracks[map].line.Length() / 100) / 10;
    }
}

// Closes the old message first, so that one raised by the new purchase is not closed in its place.
void RetryPurchase() {
    Notification::ins()->Close();
    if (auto* store = CafePayment::ins(); store && !store->lastProductId.empty()) {
        // Passes a copy, so the argument stays intact even if the store changes `lastProductId`
        // during the call.
        store->Purchase(std::string(store->lastProductId));
    }
}

// Both icons lie on the same spot, so only one of them should show at a time.
void BuildMessagePanel(Object& parent) {
    // Messages are red or dark green, so they stand on paper instead of the dark glass.
    constexpr ui::ImageLook kPaper{.color = Color::Hex(0xFFFFFF), .gradient = Color::Hex(0xE6ECF6), .radius = 16};

    auto& message = parent.Add<Notification>();
    const auto dialog = kit::MakeDialog(
        &parent, "Message",
        {.title = {"MESSAGE", "پیام"}, .icon = "message-text", .size = {1080, 540}, .layer = kit::Layer::kMessage});
    message.newPanel = dialog.root;

    Object& paper = kit::Panel(dialog.body, "Paper", Fill(), kPaper);
    const Place iconPlace = Left(36, 0, 110, 110);
    message.failureIcon = kit::Icon(paper, "alert-circle", iconPlace, kit::kBad).Owner();
    message.successIcon = kit::Icon(paper, "check-circle", iconPlace, Color::Hex(0x17A653)).Owner();
    message.descriptionTxt = kit::Label(paper, "", Fill(170, 18, 36, 18), kit::kLabel.Sized(38).Wrapped());

    using kit::ButtonKind;
    message.contactButton =
        kit::Button(dialog.buttons, "MessageContact", Item(310),
                    {{"SUPPORT", "پشتیبانی"}, "email", ButtonKind::Secondary}, kit::Call(&ContactHandler::ContactUs))
            .Owner();
    message.rePurchaseButton = kit::Button(dialog.buttons, "MessageRetry", Item(310),
                                           {{"BUY AGAIN", "خرید دوباره"}, "cart", ButtonKind::Buy}, RetryPurchase)
                                   .Owner();
    // The OK button also answers the back key and Enter, so the panel can be closed without a
    // pointer.
    kit::OnEnterKey(kit::OnBackKey(kit::Button(dialog.buttons, "MessageClose", Item(310), {{"OK", "باشه"}, "check"},
                                               kit::Call(&Notification::Close))));
}

} // namespace

void BuildPlayerServices(Object& lastingRoot) {
    lastingRoot.Add<LH_Common>();
    Object& services = lastingRoot.AddChild("PlayerData");
    services.Add<Client>();
    // Fills in the lengths as soon as the data holder exists.
    MeasureTracks(services.Add<DH>().gameData);
    services.Add<Notifi>();
}

// Must run before the settings screen is built, because that screen uses `LH::ins()` while it is
// being made.
void BuildSceneServices() {
    Object& services = Object::Make("SceneServices");
    services.Add<LH>();
    services.Add<LH_Holder>();
    BuildSoundEffects(services);
    BuildMessagePanel(services);
}

} // namespace ruvo::scenes
