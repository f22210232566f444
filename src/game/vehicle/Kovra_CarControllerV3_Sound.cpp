/*
 * Creates the car's audio sources once, then sets their volume and pitch from revs, gas, speed and
 * braking. SoundsInitialize has to run first: the update methods return when their source is
 * missing, which also keeps cars in the menu scene quiet. SoundVolume scales the running levels.
 * BlowOff and Backfire are single events, and the nitro code sets them off too.
 */
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/gameplay/GameManager.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_CreateAudioSource.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "platform/Prefs.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;
using namespace Kovra_CreateAudioSource;

namespace {

/// Sounds draw from a sequence of their own, so that they leave the run's as it is.
struct SoundDraws : RandomStream {};

ClipPtr AnyOf(const std::vector<ClipPtr>& clips) { return At(clips, Service<SoundDraws>().Index(clips.size())); }

void KeepPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

} // namespace

void Car::SoundsInitialize() {
    // crashSound doubles as the mark that the set exists, so running the stats again adds no
    // second set of sources.
    if (isMenuScene || crashSound) return;
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    const auto make = [this](const char* name, Reach reach, float volume, ClipPtr clip, Use use) -> AudioSource& {
        return NewAudioSource(Owner(), name, reach, volume, std::move(clip), use);
    };
    const Reach engine = AIController ? Reach{2, 4} : Reach{5, 100};
    const Reach close = AIController ? Reach{0.2f, 2} : Reach{1, 10};
    const Reach exhaust{1, AIController ? 3.5f : 10};

    engineSoundOn = make("Engine Sound On AudioSource", engine, 0, engineClipOn, Use::LoopAlways);
    engineSoundOff = make("Engine Sound Off AudioSource", engine, 0, engineClipOff, Use::LoopAlways);
    engineSoundIdle = make("Engine Sound Idle AudioSource", engine, 0, engineClipIdle, Use::LoopAlways);
    reversingSound = make("Reverse Sound AudioSource", close, 0, settings.reversingClip, Use::LoopOnCue);
    windSound = make("Wind Sound AudioSource", close, 0, settings.windClip, Use::LoopAlways);
    brakeSound = make("Brake Sound AudioSource", close, 0, settings.brakeClip, Use::LoopAlways);
    if (useNOS) NOSSound = make("NOS Sound AudioSource", exhaust, 0.85f, settings.NOSClip, Use::LoopOnCue);
    // Nitro and turbo share this source. It starts without a clip because BlowOff picks one before
    // each play.
    if (useNOS || useTurbo) blowSound = make("NOS Blow", close, 0.25f, nullptr, Use::OnceOnCue);
    // Without turboSound, Turbo returns at once for computer cars and leaves turboBoost alone.
    if (useTurbo && !AIController) {
        turboSound = make("Turbo Sound AudioSource", {0.1f, 0.5f}, 0, settings.turboClip, Use::LoopAlways);
        NewHighPassFilter(turboSound, 10000, 10);
    }
    if (useExhaustFlame) {
        exhaustSound = make("NOS Sound AudioSource", exhaust, 1, At(settings.exhaustFlameClips, 0), Use::LoopOnCue);
    }
    crashSound = make("Crash Sound AudioSource", {5, 20}, 0, AnyOf(settings.crashClips), Use::OnceOnCue);
    // Levels in the mix, on top of the volumes. A crash is short, and must be heard over the engine and the music. A
    // computer car's engine reaches only a few metres, which would leave a rival alongside 12 dB under one's own.
    constexpr float kCrashLevel = 1.6f, kRivalEngineLevel = 2;
    crashSound->gain = kCrashLevel;
    if (AIController) {
        // Set as gain because ApplyEngineSound overwrites the volume of these layers.
        for (AudioSource* layer : {engineSoundOn.Get(), engineSoundOff.Get(), engineSoundIdle.Get()})
            layer->gain = kRivalEngineLevel;
    }
    // The setting is kept as 0 to 100, and 100 when unset. This must follow the making of
    // crashSound, without which AudioVolumeHandler does nothing.
    AudioVolumeHandler(static_cast<float>(platform::Prefs::GetInt("sound_engine", 100)) / 100);
    // The holder of all the car's sources, so AudioMuteHandler can switch them together.
    audioParent = engineSoundOn->Owner().Parent();
}

void Car::AudioVolumeHandler(float volume) {
    if (!crashSound) return;
    if (const GameManager* game = GameManager::ins()) minEngineSoundVolume = game->engineVolume;
    // For a car that is not the local player's, a volume of 0 becomes 0.5, while 0.3 stays 0.3.
    // The local player's own 0 is kept.
    maxEngineSoundVolume = !isLocalPlayer && volume <= 0 ? 0.5f : volume;
    crashSound->volume = SoundVolume() * Kovra_Settings::Instance().maxCrashSoundVolume;
}

void Car::AudioMuteHandler(bool mute) { SetShown(audioParent, !mute); }

void Car::ApplyEngineSound() {
    constexpr float kStalledPitch = 0.1f;
    if (!engineSoundOn) return;
    // In flight the revs count for a third, so even full revs raise the pitch by just a third of
    // its range.
    const float revs = Clamp01(engineRPM / maxEngineRPM) / (onFlyControll ? 3 : 1);
    const float pitch = engineRunning ? Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0;
    for (AudioSource* layer : {engineSoundOn.Get(), engineSoundOff.Get(), engineSoundIdle.Get()}) {
        layer->pitch = Lerp(layer->pitch, pitch, 50 * Time::Delta());
        if (engineRunning) {
            // A stopped engine is not cut off: its pitch target is 0, and each layer plays on
            // until it has sunk to kStalledPitch.
            KeepPlaying(*layer);
        } else if (layer->pitch <= kStalledPitch) {
            layer->Stop();
        }
    }
    // Blends three layers: gas raises the first, lifting off raises the second, and the idle layer
    // fades out by half of maximum revs. At 2150 of 8600 rpm idle is at half, and from 4300 it is
    // silent. The second layer reads the idle volume before this call renews it, so it follows one
    // call behind.
    engineSoundOn->volume = SoundVolume() * _gasInput();
    engineSoundOff->volume = Clamp01(SoundVolume() * (1 - _gasInput() - engineSoundIdle->volume));
    engineSoundIdle->volume = SoundVolume() * (1 - Clamp01(engineRPM / (0.5f * maxEngineRPM)));
}

void Car::Turbo() {
    if (!useTurbo || !turboSound || !blowSound) return;
    // The tenth powers keep pressure low until gas or revs are near their top: 0.8 gives about
    // 0.11, and 1 on either gives full pressure.
    const float pressure = Clamp01(std::pow(_gasInput(), 10.0f) + std::pow(engineRPM / maxEngineRPM, 10.0f));
    turboBoost = Lerp(turboBoost, kFullTurbo * pressure, 10 * Time::Delta());
    // The sound's volume follows more slowly than the boost, so a boost below it means pressure is
    // dropping, as when the gas is released. Under 25 there is too little to vent.
    if (turboBoost >= 25 && turboBoost < kFullTurbo * turboSound->volume && !blowSound->IsPlaying()) BlowOff();

    const float share = turboBoost / kFullTurbo;
    turboSound->volume = SoundVolume() * Lerp(turboSound->volume, share, 5 * Time::Delta());
    turboSound->pitch = Lerp(Clamp(turboSound->pitch, 2.0f, 3.0f), 2 * share, 5 * Time::Delta());
}

void Car::Sounds() {
    if (!windSound || !brakeSound) return;
    const Kovra_Settings& settings = Kovra_Settings::Instance();
    windSound->volume = SoundVolume() * settings.maxWindSoundVolume * Clamp01(speed / 300);
    windSound->pitch = Service<SoundDraws>().Float(0.9f, 1);

    const float braking =
        FrontLeftWheelCollider->wheelCollider->brakeTorque + FrontRightWheelCollider->wheelCollider->brakeTorque;
    // Squeal needs both brake force and turning wheels: half the torque at 25 rpm gives 0.25, and
    // a car held still on its brakes is silent.
    const float squeal = Clamp01(braking / (2 * brakeTorque)) * Clamp01(FrontLeftWheelCollider->rpm / 50);
    brakeSound->volume = direction == 1 ? SoundVolume() * settings.maxBrakeSoundVolume * squeal : 0;
}

void Car::ReversingSound() {
    if (!reversingSound) return;
    reversingSound->volume = reversingSound->pitch = direction == -1 ? SoundVolume() * Clamp01(speed / 60) : 0;
    if (direction == -1) {
        KeepPlaying(*reversingSound);
    } else {
        reversingSound->Stop();
    }
}

// Callers must have checked blowSound, as NOS and Turbo do.
void Car::BlowOff() {
    blowSound->clip = AnyOf(Kovra_Settings::Instance().blowoutClip);
    blowSound->Play();
}

void Car::Backfire() {
    if (!useExhaustFlame) return;
    if (particle) particle->Blow(true);
    // A backfire during an earlier one shows its flame but adds no second sound.
    if (exhaustSound && !exhaustSound->IsPlaying()) {
        exhaustSound->PlayOneShot(AnyOf(Kovra_Settings::Instance().exhaustFlameClips));
    }
}

} // namespace ruvo
