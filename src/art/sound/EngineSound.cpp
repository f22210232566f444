#include "art/sound/Sounds.h"
#include "art/sound/Synth.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

using namespace synth;

struct EngineVoice {
    int cylinders;
    float unevenness; ///< how much the cylinders differ, 0..1: the burble
    float pipeHz;     ///< the exhaust's lowest resonance
    float brightHz;   ///< where the tone is cut off under load
    float rasp;       ///< noise in each firing
};

constexpr EngineVoice kVoices[] = {
    {4, 0.18f, 150, 1500, 0.35f}, {5, 0.30f, 135, 1900, 0.40f},  {6, 0.25f, 165, 2400, 0.35f},
    {8, 0.60f, 105, 2300, 0.45f}, {12, 0.28f, 230, 3800, 0.30f},
};

/// Four-stroke cycles a second at pitch 1. Whole numbers, so that a loop of whole seconds holds whole cycles.
constexpr float kRunningCycles = 30;
constexpr float kIdleCycles = 12;
constexpr float kLoopSeconds = 1;

/// Each firing is a puff of pressure that rings in the exhaust.
class Engine {
public:
    explicit Engine(const EngineVoice& voice) : voice_(voice), noise_(voice.cylinders) {
        for (int i = 0; i < voice.cylinders; ++i) strengths_.push_back(1 + voice.unevenness * noise_());
    }

    /// `load` runs from 0, coasting, to 1.
    float Sample(float cyclesPerSecond, float load) {
        const double before = std::floor(firings_);
        firings_ += cyclesPerSecond * static_cast<float>(voice_.cylinders) / static_cast<double>(kRate);
        if (std::floor(firings_) != before) {
            strength_ = strengths_[static_cast<std::size_t>(firings_) % strengths_.size()] * (1 + 0.08f * noise_());
        }
        const float age = static_cast<float>(firings_ - std::floor(firings_));
        const float puff = Strike(age, 0.08f, Lerp(0.35f, 0.2f, load)) * strength_ * (1 + voice_.rasp * noise_());
        const float tone = 0.6f * puff + 1.2f * pipe_.BandPass(puff, voice_.pipeHz, 2) +
                           0.8f * overtone_.BandPass(puff, voice_.pipeHz * 3.1f, 3) +
                           0.5f * load * intake_.BandPass(puff, voice_.pipeHz * 6.7f, 4);
        const float driven = std::tanh(offset_.HighPass(tone, 30) * Lerp(1.5f, 4, load));
        return muffler_.LowPass(driven, voice_.brightHz * Lerp(0.4f, 1, load));
    }

private:
    EngineVoice voice_;
    Noise noise_;
    std::vector<float> strengths_;
    Filter pipe_, overtone_, intake_, offset_, muffler_;
    double firings_ = 0;
    float strength_ = 1;
};

ClipPtr Steady(std::string name, const EngineVoice& voice, float cycles, float load, float peak) {
    return Loop(std::move(name), kLoopSeconds, peak, [=](float seconds) {
        Engine engine(voice);
        return Render(seconds, [&](float) { return engine.Sample(cycles, load); });
    });
}

/// The starter turns it over, it catches with a flare of revs, and settles.
Wave Ignition(const EngineVoice& voice, float seconds) {
    constexpr float kCatchesAt = 0.4f;
    Engine engine(voice);
    Oscillator starter;
    return Render(seconds, [&](float t) {
        if (t < kCatchesAt) {
            const float whine = starter.Saw(210 + 35 * Sine(9 * t)) * 0.08f;
            return (engine.Sample(3, 0) * 0.5f + whine) * InverseLerp(0, 0.02f, t);
        }
        const float flare = Strike(t - kCatchesAt, 0.15f, 0.3f);
        return engine.Sample(kIdleCycles + 26 * flare, flare) * (1 - SmoothStep(seconds - 0.4f, seconds, t));
    });
}

} // namespace

EngineClips EngineSound(int carClass) {
    static const auto kClips = [] {
        std::vector<EngineClips> clips;
        for (const EngineVoice& voice : kVoices) {
            const std::string name = Format("engine{}", voice.cylinders);
            clips.push_back(
                {OneShot(name + " start", 1.4f, 0.7f, [&voice](float length) { return Ignition(voice, length); }),
                 Steady(name + " on", voice, kRunningCycles, 1, 0.7f),
                 Steady(name + " off", voice, kRunningCycles, 0.1f, 0.55f),
                 Steady(name + " idle", voice, kIdleCycles, 0.15f, 0.55f)});
        }
        return clips;
    }();
    return kClips[Clamp(carClass, 0, static_cast<int>(kClips.size()) - 1)];
}

} // namespace ruvo::art
