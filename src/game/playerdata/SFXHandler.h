#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Manager.h"

namespace ruvo {

/// The numbers of the effects.
namespace Sfx {
enum : int {
    kClick = 0,
    kBack = 1,
    kCannotPay = 2,
    kPurchase = 3,
    kCountdown = 4,
    kPartFitted = 5,
    kPaint = 6,
    kStatsOpen = 7,
    kStatsClose = 8,
    kUpgrade = 9,
    kFirstThunder = 10,
    kLastThunder = 13,
    kTimeRunningOut = 14,
    kSuccess = 15,
    kFailure = 16,
    kFirstBurst = 17,
    kLastBurst = 20,
    kPickUp = 21,
    kWheelTick = 22,
    kResourceGained = 23,
    kInvitation = 24,
    kOffer = 25,
};
} // namespace Sfx

/// Plays short effects by number, over each other. An unknown number, or a scene without it, is silent.
class SFXHandler : public Manager<SFXHandler> {
public:
    Ref<AudioSource> audioSource;
    std::vector<ClipPtr> clips;

    static void Buttons(int id);
    /// Only while no effect is sounding.
    static void Buttons_Delay(int id);
    static void OutPlay(ClipPtr clip);
};

/// Gives the button on its object a sound.
class SFXButtonSound : public Component {
public:
    explicit SFXButtonSound(int id = Sfx::kClick) : soundId(id) {}

    int soundId;

    void OnCreate() override;
};

/// The sound holder: the two sources whose volumes follow the settings.
class SH : public Manager<SH> {
public:
    Ref<AudioSource> musicAc;
    Ref<AudioSource> sfxAc;

    /// 0..1.
    static void SetMusicVolume(float v);
    static void SetSFXVolume(float v);
};

} // namespace ruvo
