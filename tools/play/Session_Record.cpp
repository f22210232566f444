/*
 * Plays the session on while the mixer feeds a loopback device instead of its usual speakers,
 * gathers the samples frame by frame, and writes them out as one WAV file at the end.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Run.h"
#include "engine/core/Service.h"
#include "platform/Files.h"
#include "play/Session.h"

namespace ruvo::play {
namespace {

// Copies the value's bytes in the machine's order; WAV is little-endian, so the machine must be
// too.
template <class T>
void Put(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

std::string Wave(const std::vector<float>& stereo) {
    constexpr std::uint16_t kFloats = 3, kChannels = 2, kBits = 32;
    constexpr std::uint32_t kFormatSize = 18, kFactSize = 4;
    const auto data = static_cast<std::uint32_t>(stereo.size() * sizeof(float));
    std::string bytes = "RIFF";
    // Counts what follows this field: "WAVE", then three chunks with 8 bytes of header each. One
    // stereo sample is 8 bytes of data, which makes 4 + 26 + 12 + 16 = 58.
    Put<std::uint32_t>(bytes, 4 + (8 + kFormatSize) + (8 + kFactSize) + (8 + data));
    bytes += "WAVEfmt ";
    Put(bytes, kFormatSize);
    Put(bytes, kFloats);
    Put(bytes, kChannels);
    Put<std::uint32_t>(bytes, Speakers::kRate);
    Put<std::uint32_t>(bytes, Speakers::kRate * kChannels * kBits / 8);
    Put<std::uint16_t>(bytes, kChannels * kBits / 8);
    Put(bytes, kBits);
    // The length of the format's extension, none here; these two bytes make the chunk 18 long.
    Put<std::uint16_t>(bytes, 0);
    bytes += "fact";
    Put(bytes, kFactSize);
    Put(bytes, static_cast<std::uint32_t>(stereo.size() / kChannels));
    bytes += "data";
    Put(bytes, data);
    bytes.append(reinterpret_cast<const char*>(stereo.data()), data);
    return bytes;
}

} // namespace

void Session::Record(const std::string& file, double seconds) {
    const std::unique_ptr<Speakers> speakers = Speakers::OpenLoopback();
    if (!speakers) throw PlayError("the mixer has no loopback device");
    Mixer& mixer = Service<Mixer>();
    Speakers* const before = std::exchange(mixer.speakers, speakers.get());
    std::vector<float> stereo;
    try {
        // Each frame's sound is heard while the next frame is made, as on a real device.
        for (auto frames = std::llround(seconds / Run::kFrame); frames > 0; --frames) {
            Frame();
            const std::vector<float> stretch = speakers->Listen(static_cast<float>(Run::kFrame));
            stereo.insert(stereo.end(), stretch.begin(), stretch.end());
        }
    } catch (...) {
        // `speakers` dies with this function, so the mixer must get its former device back on a
        // failure too, or it would keep a dangling pointer.
        Service<Mixer>().speakers = before;
        throw;
    }
    Service<Mixer>().speakers = before;
    if (!platform::ReplaceFile(file, Wave(stereo))) throw PlayError("cannot write " + file);
}

} // namespace ruvo::play
