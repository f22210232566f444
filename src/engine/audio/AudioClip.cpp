#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/core/Scalar.h"

namespace ruvo {
namespace {

/// A clip is held whole in memory, so a very long recording is cut here.
constexpr std::int64_t kLongestSeconds = 30 * 60;

struct SoundFile {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle;

    explicit SoundFile(const std::string& path) : handle(sf_open(path.c_str(), SFM_READ, &info), sf_close) {}
};

/// Reads floats, because compressed sound overshoots full scale and would wrap round as integers.
AudioClip::Samples Decode(const std::string& path, AudioClip::Layout layout) {
    const SoundFile file(path);
    const auto wanted = static_cast<std::size_t>(layout.frames * layout.channels);
    AudioClip::Samples samples;
    if (!file.handle || file.info.channels != layout.channels) return samples;
    float block[4096];
    while (samples.size() < wanted) {
        const sf_count_t count = sf_read_float(file.handle.get(), block, std::size(block));
        if (count <= 0) break;
        for (sf_count_t i = 0; i < count; ++i) {
            const float sample = std::isfinite(block[i]) ? Clamp(block[i], -1.0f, 1.0f) : 0;
            samples.push_back(static_cast<std::int16_t>(sample * INT16_MAX));
        }
    }
    return samples;
}

} // namespace

ClipPtr AudioClip::Open(const std::string& path) {
    const SoundFile file(path);
    if (!file.handle || file.info.frames <= 0 || file.info.channels > 2) return nullptr;
    const Layout layout{file.info.channels, file.info.samplerate,
                        Min<std::int64_t>(file.info.frames, kLongestSeconds * file.info.samplerate)};
    return std::make_shared<AudioClip>(path, layout, [path, layout] { return Decode(path, layout); });
}

} // namespace ruvo
