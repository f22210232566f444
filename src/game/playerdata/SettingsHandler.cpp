// The stored settings: controls, picture and sound.

#include "game/playerdata/SettingsHandler.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Scenes.h"
#include "engine/render/Quality.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/MusicPlayer.h"
#include "game/playerdata/SFXHandler.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/vehicle/Kovra_Settings.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

namespace Prefs = platform::Prefs;

// A stored whole number, with the value that stands in until one is stored. `Get` does not write
// that value, so a change to `initial` reaches the players who have stored no choice.
struct Setting {
    const char* key;
    int initial;

    int Get() const { return Prefs::GetInt(key, initial); }
    void Set(int value) const { Prefs::SetInt(key, value); }
};

constexpr Setting kSteering{"Controller", 0}, kInputKind{"ControllerType", 0}, kGraphics{"Graphics", 2},
    kShadow{"shadow", 1};
constexpr Setting kMusicVolume{"sound", 50}, kEffectsVolume{"sound_sfx", 50}, kEngineVolume{"sound_engine", 50};
constexpr float kFullVolume = 100;

constexpr const char* kResolutionKey = "Resolutions";
/// The slider counts tenths of the window's size.
constexpr float kInitialResolution = 6, kPercentPerStep = 10;
constexpr float kLowestPercent = 30, kHighestPercent = 85;

struct ShadowLevel {
    Quality::Shadows kind;
    Quality::ShadowResolution resolution;
    float distance;
};
/// Options 1 to 4.
constexpr std::array<ShadowLevel, 4> kShadowLevels = {{
    {Quality::Shadows::Hard, Quality::ShadowResolution::Low, 40},
    {Quality::Shadows::Hard, Quality::ShadowResolution::Medium, 55},
    {Quality::Shadows::Soft, Quality::ShadowResolution::High, 80},
    {Quality::Shadows::Soft, Quality::ShadowResolution::VeryHigh, 120},
}};

/// Stores and shows a volume slider's value, and gives it back.
float TakeVolume(const Setting& setting, const ui::Slider* slider, ui::Text* label) {
    // Without a slider the stored value stands in for it. The fraction is dropped for the store
    // and the label but kept in the result: 50.7 is stored and shown as 50 and returned as 50.7.
    const float volume = slider ? slider->Value() : static_cast<float>(setting.Get());
    setting.Set(static_cast<int>(volume));
    ui::SetText(label, std::to_string(static_cast<int>(volume)));
    return volume;
}

} // namespace

int SettingsHandler::EngineVolume() { return kEngineVolume.Get(); }

int SettingsHandler::ShadowOption() { return kShadow.Get(); }

// Shadows and resolution have no call of their own here: `IniteGraphics` applies both, the shadows
// by way of `Graphics`.
void SettingsHandler::OnStart() {
    InitializeMarketsPanel();
    IniteController();
    IniteGraphics();
    IniteSound();
}

void SettingsHandler::Controller(int id) {
    // In flight the buttons are forced without being stored, so the player's own choice survives
    // for `FlyToCarController`. That call has to come after `onFly` is cleared, or the buttons are
    // forced again.
    if (SpawnCar::ins() && SpawnCar::ins()->onFly) {
        id = 0;
    } else {
        kSteering.Set(id);
    }
    ShowOnly(controllerSelect, id);
    if (auto* game = GameManager::ins()) {
        // Ids 0 and 1 pick from the array, and 2 falls through to the default, gyro.
        game->SetController(At(std::array{ControllerType::buttons, ControllerType::wheel}, id, ControllerType::gyro));
    }
    for (auto* controls : Scenes::FindAll<Kovra_MobileButtons>()) controls->ChangeController(id);
}

void SettingsHandler::ControllType(int id) {
    using Kind = Kovra_Settings::ControllerType;
    ShowOnly(controllerTypeSelect, id);
    kInputKind.Set(id);
    // A gamepad counts as `Custom`, and the on-screen controls are then disabled so that they are
    // not a second source of input.
    Kovra_Settings::Instance().controllerType = id == 0 ? Kind::Mobile : Kind::Custom;
    for (auto* controls : Scenes::FindAll<Kovra_MobileButtons>()) controls->SetEnabled(id == 0);
}

void SettingsHandler::IniteController() {
    FlyToCarController();
    ControllType(kInputKind.Get());
}

void SettingsHandler::CarToFlyController() { lastBeforeFlyControllerId = kSteering.Get(); }

void SettingsHandler::FlyToCarController() {
    // Reads the store, not the id remembered earlier; this works because `Controller` stores
    // nothing in flight.
    lastBeforeFlyControllerId = kSteering.Get();
    Controller(lastBeforeFlyControllerId);
}

void SettingsHandler::Graphics(int id) {
    // Clamped before anything else, so that the mark, the quality level and the stored value
    // agree; a stored -1 comes back as 0.
    id = Clamp(id, 0, Quality::kLevelCount - 1);
    ShowOnly(graphicsSelect, id);
    Quality::Get().level = id;
    kGraphics.Set(id);
    // Applies the stored shadow option again after each change of level. At the scene's start this
    // is also what sets the shadows up.
    IniteShadow();
    for (auto* camera : Scenes::FindAll<Kovra_Camera>()) camera->Graphics_FOV();
}

void SettingsHandler::IniteGraphics() {
    Graphics(kGraphics.Get());
    if (resolutionSlider) resolutionSlider->SetValue(Prefs::GetFloat(kResolutionKey, kInitialResolution));
    // Called outright, because a slider that already stands at the stored position reports no
    // change. Running it twice gives the same result.
    Resolution();
}

void SettingsHandler::Resolution() {
    if (!resolutionSlider) return;
    const float value = resolutionSlider->Value();
    // Position 6 means 60 percent and gives a scale of 0.6. Position 9 means 90 percent and is
    // held to 0.85, while the position itself is stored as 9.
    Quality::Get().renderScale = Clamp(value * kPercentPerStep, kLowestPercent, kHighestPercent) / 100;
    Prefs::SetFloat(kResolutionKey, value);
    ResolutionText();
}

void SettingsHandler::Resolution(int id) {
    // Ids 0 to 3 give 30 to 60 percent, any other id 75. The slider and its stored position do not
    // move, so the next `Resolution()` brings the slider's scale back.
    Quality::Get().renderScale = At(std::array{0.3f, 0.4f, 0.5f, 0.6f}, id, 0.75f);
    ShowOnly(resolutionSelect, id);
}

void SettingsHandler::ResolutionText() {
    if (!resolutionSlider) return;
    ui::SetText(resolutionValue_txt, Format("{}%", RoundToInt(resolutionSlider->Value() * kPercentPerStep)));
}

void SettingsHandler::Shadow(int id) {
    ShowOnly(shadowSelect, id);
    kShadow.Set(id);
    Quality& quality = Quality::Get();
    if (id == 0) quality.shadows = Quality::Shadows::Off;
    // Option 0 has no entry in the table, hence the shift by one: option 3 reads entry 2, soft
    // shadows of high resolution up to a distance of 80. An id above 4 leaves the quality as it
    // is.
    if (id > 0 && id <= Count(kShadowLevels)) {
        const ShadowLevel& level = kShadowLevels[id - 1];
        quality.shadows = level.kind;
        quality.shadowResolution = level.resolution;
        quality.shadowDistance = level.distance;
    }
    const RacerData* player = SpawnCar::ins() ? SpawnCar::ins()->GetPlayerData() : nullptr;
    // The projector belongs to the player's car, so before there is one only the quality settings
    // change.
    if (player) SetShown(player->shadowProjector, id != 0);
}

void SettingsHandler::IniteShadow() { Shadow(kShadow.Get()); }

void SettingsHandler::IniteSound() {
    // The sliders have to take the stored values before the handlers run. Each handler stores
    // whatever its slider shows, so the other order would overwrite the player's volumes.
    if (slider) slider->SetValue(static_cast<float>(kMusicVolume.Get()));
    if (slider_sfx) slider_sfx->SetValue(static_cast<float>(kEffectsVolume.Get()));
    if (slider_engine) slider_engine->SetValue(static_cast<float>(kEngineVolume.Get()));
    // A slider that stood at its value already has not called its handler.
    Sound();
    Sound_Sfx();
    Sound_Engine();
}

float SettingsHandler::StoreMusicVolume() {
    const float volume = TakeVolume(kMusicVolume, slider, soundVolumeTxt);
    // This call takes 0..1, so 50 becomes 0.5, while `MusicPlayer::Volume` is given the 0..100
    // value.
    SH::SetMusicVolume(volume / kFullVolume);
    return volume;
}

void SettingsHandler::Sound() {
    const float volume = StoreMusicVolume();
    if (auto* music = MusicPlayer::ins()) music->Volume(volume);
}

void SettingsHandler::Sound(float v) {
    // Rounded, or the two sliders would talk each other down a step.
    if (slider) slider->SetValue(std::round(v * kFullVolume));
    // Used in place of `Sound()`, so that this method does not itself send the volume back to the
    // music player. A whole number on the slider also survives the cut to int: 0.507 becomes 51
    // and is stored as 51.
    StoreMusicVolume();
}

// The rain reads the stored value itself.
void SettingsHandler::Sound_Sfx() {
    SH::SetSFXVolume(TakeVolume(kEffectsVolume, slider_sfx, soundVolumeTxt_sfx) / kFullVolume);
}

void SettingsHandler::Sound_Engine() {
    const float volume = TakeVolume(kEngineVolume, slider_engine, soundVolumeTxt_engine);
    // Without a `SpawnCar` the volume is only stored, and `EngineVolume` hands it out later.
    if (auto* cars = SpawnCar::ins()) cars->AllCarsVolume(volume / kFullVolume);
}

} // namespace ruvo
