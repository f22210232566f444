#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/input/Input.h"
#include "game/world/LightingHandler.h"
#include "platform/Files.h"
#include "play/Shortcuts.h"

namespace ruvo::play {
namespace {

/// The left and right samples of a recording, by turns.
std::vector<float> ReadRecording(const std::string& file) {
    const std::string bytes = platform::ReadFile(file).value();
    const std::size_t data = bytes.find("data");
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_NE(data, std::string::npos);
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + data + 4, sizeof(size));
    std::vector<float> samples(size / sizeof(float));
    std::memcpy(samples.data(), bytes.data() + data + 8, size);
    return samples;
}

/// Hertz of the strongest period between 50 and 400 Hz, where an engine's low notes lie, in the left channel.
float Pitch(const std::vector<float>& stereo) {
    constexpr int kRate = 44100, kSmoothing = 16;
    std::vector<float> low(stereo.size() / 2);
    for (std::size_t i = kSmoothing; i < low.size(); ++i) {
        for (int k = 0; k < kSmoothing; ++k) low[i] += stereo[2 * (i - k)] / kSmoothing;
    }
    int best = 0;
    double bestScore = 0;
    for (int lag = kRate / 400; lag <= kRate / 50; ++lag) {
        double sum = 0, energy = 0;
        for (std::size_t i = 0; i + lag < low.size(); ++i) {
            sum += low[i] * low[i + lag];
            energy += low[i] * low[i];
        }
        // A period twice as long also repeats: the shorter must only come close.
        const double score = sum / std::max(energy, 1e-9) * (1 - 0.1 * lag * 50.0 / kRate);
        if (score > bestScore) std::tie(best, bestScore) = std::pair{lag, score};
    }
    return best ? static_cast<float>(kRate) / static_cast<float>(best) : 0;
}

float Loudness(const std::vector<float>& stereo) {
    double sum = 0;
    for (const float sample : stereo) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(stereo.size(), 1)));
}

TEST(Record, HearsTheEngineOfTheCarAndItsRevs) {
    Session game({.player = "{}"});
    EnterFreeRide(game);
    LightingHandler::ins()->SetWeather_PausePanel(0);
    game.Wait(3);
    const platform::TemporaryFolder folder;
    const std::string idling = folder.Path() + "/idling.wav", revving = folder.Path() + "/revving.wav";
    game.Record(idling, 1);

    // The handbrake holds the clutch open, so the engine runs up to the limiter where the car stands.
    Input::Get().SetKey(Key::Space, true);
    Input::Get().SetKey(Key::Up, true);
    game.Wait(1.5);
    game.Record(revving, 1);
    Input::Get().SetKey(Key::Up, false);
    Input::Get().SetKey(Key::Space, false);

    const std::vector<float> idle = ReadRecording(idling), revs = ReadRecording(revving);
    ASSERT_EQ(idle.size(), 2u * 44100);
    EXPECT_GT(Loudness(idle), 0.01f);
    EXPECT_GT(Loudness(revs), Loudness(idle));
    EXPECT_GT(Pitch(revs), 1.8f * Pitch(idle)) << Pitch(idle) << " Hz at idle, " << Pitch(revs) << " revving";
}

} // namespace
} // namespace ruvo::play
