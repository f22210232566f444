/*
 * Sends clips, by number or directly, to one shared source, where `PlayOneShot` lets them overlap,
 * and applies the two volume settings.
 */
#include "game/playerdata/SFXHandler.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"

namespace ruvo {
namespace {

constexpr float kLoudestMusic = 0.1f;

AudioSource* Source() { return SFXHandler::ins() ? SFXHandler::ins()->audioSource.Get() : nullptr; }

} // namespace

void SFXHandler::Buttons(int id) {
    if (ins()) OutPlay(At(ins()->clips, id));
}

void SFXHandler::Buttons_Delay(int id) {
    if (Source() && !Source()->IsPlaying()) Buttons(id);
}

void SFXHandler::OutPlay(ClipPtr clip) {
    if (Source() && clip) Source()->PlayOneShot(std::move(clip));
}

void SFXButtonSound::OnCreate() {
    // The button is looked up once, so it must already be on the object; `soundId` is read at each
    // click.
    if (auto* button = Owner().Get<ui::Button>()) button->onClick.Add(this, [this] { SFXHandler::Buttons(soundId); });
}

void SH::SetMusicVolume(float v) {
    // Full volume is a tenth of the source's range: 0.5 gives 0.05.
    if (ins() && ins()->musicAc) ins()->musicAc->volume = v * kLoudestMusic;
}

void SH::SetSFXVolume(float v) {
    if (ins() && ins()->sfxAc) ins()->sfxAc->volume = v;
}

} // namespace ruvo
