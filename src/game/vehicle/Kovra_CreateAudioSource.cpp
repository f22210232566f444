/*
 * Builds configured audio sources as child objects gathered under one holder, which is created on
 * first use and found again by name. One-shot sources that should vanish get a small component
 * that watches for silence.
 */
#include "game/vehicle/Kovra_CreateAudioSource.h"

namespace ruvo::Kovra_CreateAudioSource {
namespace {

constexpr const char* kHolder = "All Audio Sources";

// Starts the source and destroys its object once the sound ends. Being disabled midway destroys it
// too, so it is never left behind half played.
class GoneWhenSilent final : public Component {
public:
    explicit GoneWhenSilent(AudioSource& source) : source_(source) {}

    void OnEnable() override { source_->Play(); }
    void OnFrame() override {
        if (!source_->IsPlaying()) Owner().Destroy();
    }
    void OnDisable() override { Owner().Destroy(); }

private:
    Ref<AudioSource> source_;
};

Object& HolderOf(Object& owner) {
    for (Object* child : owner.Children()) {
        if (child->name == kHolder) return *child;
    }
    return owner.AddChild(kHolder);
}

} // namespace

AudioSource& NewAudioSource(Object& owner, std::string name, Reach reach, float volume, ClipPtr clip, Use use) {
    // Created inactive and switched on at the end, so that OnEnable and playOnEnable find the
    // source fully set up, clip included.
    Object& object = HolderOf(owner).AddChild(std::move(name), false);
    AudioSource& source = object.Add<AudioSource>();
    source.spatial = true;
    source.minDistance = reach.near;
    source.maxDistance = reach.far;
    source.volume = volume;
    source.clip = std::move(clip);
    source.loop = use == Use::LoopAlways || use == Use::LoopOnCue;
    source.playOnEnable = use == Use::LoopAlways;
    if (use == Use::PlayOnceAndGo) object.Add<GoneWhenSilent>(source);
    object.SetActive(true);
    return source;
}

void NewHighPassFilter(AudioSource* source, float cutOffHz, int resonance) {
    if (!source) return;
    source->highPassHz = cutOffHz;
    source->highPassResonance = static_cast<float>(resonance);
}

} // namespace ruvo::Kovra_CreateAudioSource
