#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sound/Sounds.h"

namespace ruvo::art {
namespace {

/// It fills its length, can be heard and stays clear of full scale. In every channel a loop's end leads into its
/// beginning with a step that its body takes at least once a thousand samples; a one-shot starts and ends at rest.
void ExpectClean(const ClipPtr& clip, bool loops) {
    SCOPED_TRACE(clip->Name());
    const AudioClip::Samples samples = clip->MakeSamples();
    const std::size_t channels = clip->Shape().channels;
    ASSERT_EQ(samples.size(), clip->Shape().frames * channels);
    int peak = 0;
    double energy = 0;
    std::vector<int> steps;
    const std::int16_t* data = samples.data();
    for (std::size_t i = channels, count = samples.size(); i < count; ++i) {
        peak = std::max(peak, std::abs(data[i]));
        steps.push_back(std::abs(data[i] - data[i - channels]));
        energy += data[i] * data[i];
    }
    EXPECT_LT(peak, 31000);
    EXPECT_GT(std::sqrt(energy / samples.size()), 800);
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const int commonStep = steps[steps.size() * 999 / 1000];
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const int first = samples[channel], last = samples[samples.size() - channels + channel];
        if (loops) {
            EXPECT_LE(std::abs(first - last), commonStep) << "a click at the loop point";
        } else {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, 0);
        }
    }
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

/// A four-stroke engine fires each of its cylinders once a cycle, so the sound repeats at that interval and at no
/// shorter interval that a bigger engine would fire at.
TEST(Sounds, EnginesFireFasterAsTheClassRises) {
    constexpr int kCylinders[] = {4, 5, 6, 8, 12};
    constexpr double kCyclesPerSecond = 30; // at pitch 1
    const auto repeatsAfterFiring = [&](const AudioClip::Samples& samples, int cylinders) {
        const auto lag = static_cast<std::size_t>(std::lround(44100 / (kCyclesPerSecond * cylinders)));
        double together = 0, alone = 0;
        for (std::size_t i = 0; i + lag < samples.size(); ++i) {
            together += static_cast<double>(samples[i]) * samples[i + lag];
            alone += static_cast<double>(samples[i]) * samples[i];
        }
        return together / alone;
    };
    for (int carClass = 0; carClass < 5; ++carClass) {
        SCOPED_TRACE(carClass);
        const AudioClip::Samples samples = EngineSound(carClass).onLoad->MakeSamples();
        // Less than fully: the eight burbles, since its cylinders differ most.
        EXPECT_GT(repeatsAfterFiring(samples, kCylinders[carClass]), 0.7);
        for (int bigger = carClass + 1; bigger < 5; ++bigger) {
            EXPECT_LT(repeatsAfterFiring(samples, kCylinders[bigger]), 0.5) << bigger;
        }
    }
}

TEST(Sounds, MusicLoopsCleanlyAfterAMinuteOrMore) {
    for (const ClipPtr& music : {MenuMusic(), RaceMusic()}) {
        EXPECT_GE(music->Length(), 60);
        ExpectClean(music, true);
    }
}

} // namespace
} // namespace ruvo::art
