#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Object.h"
#include "engine/core/Run.h"

namespace ruvo {
namespace {

ClipPtr Hum(float seconds) {
    const AudioClip::Layout layout{.frames = static_cast<int>(seconds * 44100)};
    return std::make_shared<AudioClip>("hum", layout, [layout] {
        AudioClip::Samples samples(layout.frames);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 16000 * std::sin(i * 2 * kPi / 441);
        return samples;
    });
}

TEST(Audio, SourcesKeepTimeWithoutADevice) {
    ruvo::Run run;
    AudioSource& source = Object::Make("source").Add<AudioSource>();
    source.clip = Hum(2);
    source.pitch = 2;
    source.Play();
    run.Advance(0.5);
    source.Pause();
    run.Advance(5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 1, 0.01);

    source.Play();
    source.PlayOneShot(Hum(3));
    run.Advance(1);
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot outlasts the clip";
    run.Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    run.Advance(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, TheMixFollowsPlaceFilterAndReverb) {
    const auto speakers = Speakers::OpenLoopback();
    ASSERT_TRUE(speakers);
    ruvo::Run run;
    Service<Mixer>().speakers = speakers.get();
    Object& ears = Object::Make("ears");
    ears.Add<AudioListener>();
    AudioSource& source = Object::Make("source").Add<AudioSource>();
    source.clip = Hum(1);
    source.loop = source.spatial = true;
    source.Play();
    const auto hear = [&] { // left and right, once the change has settled
        run.Frame();
        speakers->Listen(0.1f);
        const std::vector<float> mix = speakers->Listen(0.2f);
        Vec2 peak;
        for (std::size_t i = 0; i < mix.size(); i += 2) peak = {Max(peak.x, mix[i]), Max(peak.y, mix[i + 1])};
        return peak;
    };

    source.Owner().SetPosition({4, 0, 0});
    const Vec2 near = hear();
    EXPECT_GT(near.y, 2 * near.x);
    ears.SetEuler({0, 180, 0});
    source.Owner().SetPosition({16, 0, 0});
    const Vec2 far = hear();
    EXPECT_NEAR(far.x, near.y / 4, near.y / 20);
    source.maxDistance = 8;
    EXPECT_NEAR(hear().x, far.x / 2, far.x / 10) << "a car that passes just outside its range is still heard";
    source.maxDistance = 500;
    source.highPassHz = 2000;
    EXPECT_LT(hear().x, far.x / 2);

    source.Stop();
    EXPECT_LT(Length(hear()), 1e-4f);
    ears.Add<ReverbZone>();
    source.Play();
    hear();
    source.Stop();
    EXPECT_GT(Length(hear()), 1e-4f);
}

} // namespace
} // namespace ruvo
