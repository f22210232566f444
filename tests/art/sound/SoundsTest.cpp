#include <gtest/gtest.h>

#include <cmath>

#include "art/sound/Sounds.h"

namespace ruvo::art {
namespace {

/// It fills its length, can be heard, stays clear of full scale, and its end leads into its beginning (or to rest)
/// with no larger step than it takes elsewhere.
void ExpectClean(const ClipPtr& clip, bool loops) {
    SCOPED_TRACE(clip->Name());
    const AudioClip::Samples samples = clip->MakeSamples();
    const std::size_t channels = clip->Shape().channels;
    ASSERT_EQ(samples.size(), clip->Shape().frames * channels);
    int peak = 0, largestStep = 0;
    double energy = 0;
    const std::int16_t* data = samples.data();
    for (std::size_t i = channels, count = samples.size(); i < count; ++i) {
        peak = std::max(peak, std::abs(data[i]));
        largestStep = std::max(largestStep, std::abs(data[i] - data[i - channels]));
        energy += data[i] * data[i];
    }
    EXPECT_LT(peak, 31000);
    EXPECT_GT(std::sqrt(energy / samples.size()), 800);
    const int last = samples[samples.size() - channels];
    EXPECT_LE(std::abs(loops ? samples.front() - last : last), loops ? largestStep : 0);
}

TEST(Sounds, NoneClipsOrClicks) {
    for (int carClass = 0; carClass < 5; ++carClass) {
        const EngineClips engine = EngineSound(carClass);
        ExpectClean(engine.start, false);
        for (const ClipPtr& loop : {engine.onLoad, engine.offLoad, engine.idle}) ExpectClean(loop, true);
    }
    for (int i = 0; i < static_cast<int>(Sound::Count); ++i) {
        ExpectClean(SoundClip(static_cast<Sound>(i)), static_cast<Sound>(i) < Sound::GearShift);
    }
    ASSERT_EQ(NumberedEffects().size(), 26u);
    for (const ClipPtr& effect : NumberedEffects()) ExpectClean(effect, false);
}

TEST(Sounds, MusicLoopsCleanlyAfterAMinuteOrMore) {
    for (const ClipPtr& music : {MenuMusic(), RaceMusic()}) {
        EXPECT_GE(music->Length(), 60);
        ExpectClean(music, true);
    }
}

} // namespace
} // namespace ruvo::art
